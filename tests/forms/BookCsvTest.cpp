/*
 * Checks that client book entries survive the trip to CSV and back, and that bad input is turned
 * away. madeEntry() builds an entry whose square, added number and captions follow from its
 * inputs; csvOf() writes entries to bytes in memory and readCsv() reads them back, with some tests
 * altering the bytes in between. A bad row lands in the result's refused list while the other rows
 * are kept, but a file of the wrong shape makes the read throw BookError and yields no entries.
 */
#include <QBuffer>
#include <QTest>

#include "AmuletCheck.h"
#include "BookCsv.h"
#include "BookError.h"

Q_DECLARE_METATYPE(BookEntry)

namespace {

// An entry whose square is the one the program makes from its inputs.
BookEntry madeEntry(const QString &name, const QString &partner = {}, const QString &box4 = {},
                    const QString &title = QStringLiteral("Personal Yantra"))
{
    // The partner decides the kind of entry: "Anna" alone is personal and saved, "Ben" with "Cleo"
    // is composite and printed. Entry and calculation inputs get the same values and must be
    // changed together, since the import refuses a square its inputs do not make.
    BookEntry entry;
    entry.madeAt = QDateTime(QDate(2026, 3, 14), QTime(15, 9, 26, 535), Qt::UTC);
    entry.output = partner.isEmpty() ? BookEntry::Output::Saved : BookEntry::Output::Printed;
    entry.destination =
        partner.isEmpty() ? QStringLiteral("/tmp/a, \"b\".pdf") : QStringLiteral("Office printer");
    entry.name = name;
    entry.day = QStringLiteral("12");
    entry.month = QStringLiteral("5");
    entry.year = QStringLiteral("1975");
    entry.composite = !partner.isEmpty();
    amuletta::AmuletInputs inputs;
    inputs.name = name.toStdString();
    inputs.day = "12";
    inputs.month = "5";
    inputs.year = "1975";
    inputs.composite = entry.composite;
    if (entry.composite) {
        entry.partnerName = partner;
        entry.partnerDay = QStringLiteral("3");
        entry.partnerMonth = QStringLiteral("11");
        entry.partnerYear = QStringLiteral("80");
        inputs.partnerName = partner.toStdString();
        inputs.partnerDay = "3";
        inputs.partnerMonth = "11";
        inputs.partnerYear = "80";
    }
    entry.box4 = box4;
    if (!box4.isEmpty())
        inputs.box4 = box4.toStdString();
    entry.title = title;
    // The result is used without a check, so name, partner and box 4 must be values the
    // calculation accepts.
    const amuletta::AmuletCheck check = amuletta::CheckAmulet(inputs);
    for (const std::string &box : check.yantra->square.boxes)
        entry.boxes << QString::fromStdString(box);
    entry.added = QString::fromStdString(check.yantra->square.added);
    // For example "Anna, Personal Yantra" with an empty second caption, or "Composite Yantra"
    // followed by "Ben + Cleo".
    entry.caption1 = entry.composite ? title : name + QStringLiteral(", ") + title;
    entry.caption2 = entry.composite ? name + QStringLiteral(" + ") + partner : QString();
    return entry;
}

QByteArray csvOf(const QList<BookEntry> &entries)
{
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    BookCsv::write(out, entries);
    return out.data();
}

BookCsv::ImportResult readCsv(const QByteArray &bytes)
{
    // The data is set before the buffer is opened, because QBuffer ignores setData() while it is
    // open. A BookError passes through to the caller.
    QBuffer in;
    in.setData(bytes);
    in.open(QIODevice::ReadOnly);
    return BookCsv::read(in);
}

} // namespace

// Export and Import of the client book as CSV.
class BookCsvTest : public QObject {
    Q_OBJECT

private slots:
    // RFC 4180: a header row, CRLF, quotes where a field needs them, UTF-8.
    void writesRfc4180()
    {
        // The name carries quotes, a comma and a line break, each of which forces quoting. The
        // bare line feed must stay as it is while the rows end in CRLF.
        const BookEntry entry = madeEntry(QStringLiteral("Anna \"Bo\", & Co\nSecond line"), {},
                                          QStringLiteral("7"), QStringLiteral("Für dich"));
        // The square and added number come from the entry, so the test fixes the layout and not
        // the calculation. The row ends in a comma because caption2 is empty.
        QCOMPARE(QString::fromUtf8(csvOf({entry})),
                 QStringLiteral(
                     "name,date,partner,partner_date,box4,title,when,how,destination,mode,square,"
                     "added,caption1,caption2\r\n"
                     "\"Anna \"\"Bo\"\", & Co\nSecond line\",12/5/1975,,,7,Für dich,"
                     "2026-03-14T15:09:26.535Z,saved,\"/tmp/a, \"\"b\"\".pdf\",personal,"
                     "%1,%2,\"Anna \"\"Bo\"\", & Co\nSecond line, Für dich\",\r\n")
                     .arg(entry.boxes.join(QLatin1Char(' ')), entry.added));
    }

    // Every field comes back as it went out.
    void roundTripKeepsEveryField()
    {
        const QList<BookEntry> entries = {
            madeEntry(QStringLiteral("Anna \"Bo\", & Co\r\nSecond line")),
            madeEntry(QStringLiteral("राम"), QStringLiteral("सीता"), {},
                      QStringLiteral("Composite Yantra")),
            madeEntry(QStringLiteral("Zoë"), QStringLiteral("Ænne, \"the\" 2nd"),
                      QStringLiteral("9"), QStringLiteral("For both")),
        };
        const BookCsv::ImportResult result = readCsv(csvOf(entries));
        QCOMPARE(result.refused.size(), 0);
        QCOMPARE(result.entries.size(), entries.size());
        for (int i = 0; i < entries.size(); ++i)
            QVERIFY2(result.entries.at(i) == entries.at(i), qPrintable(entries.at(i).name));
    }

    // A file saved again by a spreadsheet program may end its lines in a lone CR.
    void readsLinesEndedByLoneCr()
    {
        const QList<BookEntry> entries = {madeEntry(QStringLiteral("Anna")),
                                          madeEntry(QStringLiteral("Ben"), QStringLiteral("Cleo"),
                                                    {}, QStringLiteral("Composite Yantra"))};
        // None of these fields holds a line break, so every CRLF replaced is the end of a row.
        const BookCsv::ImportResult result = readCsv(csvOf(entries).replace("\r\n", "\r"));
        QCOMPARE(result.refused.size(), 0);
        QCOMPARE(result.entries.size(), entries.size());
        for (int i = 0; i < entries.size(); ++i)
            QVERIFY2(result.entries.at(i) == entries.at(i), qPrintable(entries.at(i).name));
    }

    void refusesBadRows_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        QTest::newRow("no name") << "name"
                                 << ""
                                 << "Please enter name.";
        // April has 30 days, so the date has the right form and still fails.
        QTest::newRow("day not in month") << "date"
                                          << "31/4/1975"
                                          << "Please enter a valid birth day.";
        // The text still splits into three pieces, the last one empty, so the complaint is about
        // the year and not about the form of the date.
        QTest::newRow("no year") << "date"
                                 << "12/5/"
                                 << "Please enter birth year.";
        QTest::newRow("date not in three pieces") << "date"
                                                  << "12-5-1975"
                                                  << "date is not day/month/year: 12-5-1975";
        QTest::newRow("box 4 not a number") << "box4"
                                            << "q7"
                                            << "'q7' is not a valid integer value.";
        // These are sixteen well-formed numbers, so the refusal has to come from comparing them
        // with the square made from the inputs.
        QTest::newRow("square not its inputs' square")
            << "square"
            << "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16"
            << "the square is not the one its inputs make";
        QTest::newRow("personal with a partner") << "partner"
                                                 << "Bob"
                                                 << "a personal amulet has no partner";
        QTest::newRow("unknown mode") << "mode"
                                      << "both"
                                      << "mode is neither personal nor composite: both";
        QTest::newRow("unknown output") << "how"
                                        << "faxed"
                                        << "how is neither printed nor saved: faxed";
        QTest::newRow("no time") << "when"
                                 << "yesterday"
                                 << "when is not a date and time: yesterday";
    }

    // A bad row is refused with its number and message; the good rows around
    // it are taken.
    void refusesBadRows()
    {
        QFETCH(QString, column);
        QFETCH(QString, value);
        QFETCH(QString, message);
        // Fields without commas, so that the row splits where the test edits it.
        QList<BookEntry> entries;
        for (const char *name : {"First", "Second", "Third"}) {
            entries << madeEntry(QString::fromLatin1(name));
            entries.last().destination = QStringLiteral("Office printer");
        }
        // The pieces are the header, the three rows and an empty one after the last CRLF, so
        // joining them restores that CRLF. Index 2 is "Second".
        QStringList lines = QString::fromUtf8(csvOf(entries)).split(QStringLiteral("\r\n"));
        const int at = BookCsv::header().indexOf(column);
        // caption1 still holds a comma, as in "Second, Personal Yantra", and is cut in two here.
        // It stands after every column the data rows edit, and the join puts it together again; a
        // data row for caption1 or caption2 would hit the wrong piece.
        QStringList fields = lines[2].split(QLatin1Char(','));
        fields[at] = value;
        lines[2] = fields.join(QLatin1Char(','));

        const BookCsv::ImportResult result = readCsv(lines.join(QStringLiteral("\r\n")).toUtf8());
        QCOMPARE(result.entries.size(), 2);
        QCOMPARE(result.entries.at(0).name, QStringLiteral("First"));
        QCOMPARE(result.entries.at(1).name, QStringLiteral("Third"));
        QCOMPARE(result.refused.size(), 1);
        // Rows count from 1 with the header as the first, so "Second" is row 3.
        QCOMPARE(result.refused.first().row, 3);
        QCOMPARE(result.refused.first().message, message);
    }

    void refusesWholeFiles_data()
    {
        const QByteArray good = csvOf({madeEntry(QStringLiteral("Anna"))});
        // The header is kept without its CRLF and the row with it, so the files below add or trim
        // line ends accordingly.
        const QByteArray header = good.left(good.indexOf("\r\n"));
        const QByteArray row = good.mid(good.indexOf("\r\n") + 2);
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("reason");
        QTest::newRow("empty") << QByteArray() << "it is empty";
        QTest::newRow("batch file without the rest")
            << QByteArray("name,date,partner,partner_date,box4,title\r\nAnna,12/5/75,,,,\r\n")
            << "it has no column when";
        QTest::newRow("column of its own") << header + ",notes\r\n" + row.trimmed() + ",x\r\n"
                                           << "it has a column notes";
        // The replace works on a copy, as the header is constant. There are still 14 columns, so
        // the count alone would not show the repeat.
        QTest::newRow("column twice")
            << QByteArray(header).replace("caption2", "caption1") + "\r\n" + row
            << "the column caption1 is there twice";
        QTest::newRow("row short of fields") << header + "\r\n" + row + "Anna,12/5/75\r\n"
                                             << "row 3 has 2 fields, not 14";
        QTest::newRow("quote left open") << header + "\r\n\"Anna,12"
                                         << "row 2";
        // The byte E9 starts a multi-byte character in UTF-8, and the comma after it cannot
        // continue one.
        QTest::newRow("not UTF-8") << header + "\r\nAnn\xe9," + row << "row 2";
        // The length is given because the bytes contain zeros; without it the array would end
        // after the first 8.
        QTest::newRow("picture") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << "row 1";
    }

    // A file of another shape is refused whole, with the reason.
    void refusesWholeFiles()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, reason);
        // The message stays empty when nothing is thrown, so a file that is accepted fails the
        // check on how the message starts.
        QString message;
        try {
            readCsv(file);
        } catch (const BookError &error) {
            message = QString::fromUtf8(error.what());
        }
        QVERIFY2(message.startsWith(QStringLiteral("The file is not a client book export: ")) &&
                     message.contains(reason),
                 qPrintable(message));
    }
};

QTEST_GUILESS_MAIN(BookCsvTest)
#include "BookCsvTest.moc"
