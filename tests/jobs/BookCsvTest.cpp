#include <QBuffer>
#include <QTest>

#include "AmuletCsv.h"
#include "BookCsv.h"
#include "BookError.h"
#include "CsvReader.h"
#include "MadeEntry.h"

Q_DECLARE_METATYPE(BookEntry)

namespace {

QByteArray csvOf(const QList<BookEntry> &entries)
{
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    BookCsv::write(out, entries);
    return out.data();
}

struct Refusal {
    qint64 row;
    QString message;
};

struct ReadRows {
    QList<BookEntry> entries;
    QList<Refusal> refused;
};

ReadRows readCsv(const QByteArray &bytes)
{
    QBuffer in;
    in.setData(bytes);
    in.open(QIODevice::ReadOnly);
    BookCsv::Reader reader(in);
    reader.readHeader();
    ReadRows rows;
    BookCsv::Row row;
    while (reader.next(row)) {
        if (row.entry)
            rows.entries << *row.entry;
        else
            rows.refused.append({row.number, row.refusal});
    }
    return rows;
}

// The fields of each record as the file holds them.
QList<QStringList> recordsOf(const QByteArray &bytes)
{
    QBuffer in;
    in.setData(bytes);
    in.open(QIODevice::ReadOnly);
    CsvReader reader(in);
    QList<QStringList> records;
    QStringList fields;
    while (reader.readRecord(fields))
        records << fields;
    return records;
}

} // namespace

// Export and Import of the client book as CSV.
class BookCsvTest : public QObject {
    Q_OBJECT

private slots:
    // RFC 4180: a header row, CRLF, quotes where a field needs them, UTF-8.
    void writesRfc4180()
    {
        const BookEntry entry = madeEntry(QStringLiteral("Anna \"Bo\", & Co\nSecond line"), {},
                                          QStringLiteral("7"), QStringLiteral("Für dich"));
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
        const ReadRows result = readCsv(csvOf(entries));
        QCOMPARE(result.refused.size(), 0);
        QCOMPARE(result.entries.size(), entries.size());
        for (int i = 0; i < entries.size(); ++i)
            QVERIFY2(result.entries.at(i) == entries.at(i), qPrintable(entries.at(i).name));
    }

    void guardsCellsSpreadsheetsWouldRun_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cell");
        QTest::newRow("equals sign") << "=1+2"
                                     << "'=1+2";
        QTest::newRow("equals sign alone") << "="
                                           << "'=";
        QTest::newRow("plus sign") << "+49 30 1234"
                                   << "'+49 30 1234";
        QTest::newRow("minus sign") << "-x"
                                    << "'-x";
        QTest::newRow("at sign") << "@home"
                                 << "'@home";
        QTest::newRow("tab") << "\tTab"
                             << "'\tTab";
        QTest::newRow("carriage return") << "\rCR"
                                         << "'\rCR";
        QTest::newRow("apostrophe before equals sign") << "'=SUM(A1)"
                                                       << "''=SUM(A1)";
        QTest::newRow("two apostrophes before plus sign") << "''+1"
                                                          << "'''+1";
        QTest::newRow("apostrophe before a letter") << "'Anna"
                                                    << "'Anna";
        QTest::newRow("apostrophe alone") << "'"
                                          << "'";
        QTest::newRow("equals sign later") << "Anna=Bo"
                                           << "Anna=Bo";
    }

    // A text a spreadsheet would run as a formula is written with one more
    // apostrophe in front, and Import takes exactly that one off again.
    void guardsCellsSpreadsheetsWouldRun()
    {
        QFETCH(QString, text);
        QFETCH(QString, cell);
        BookEntry entry = madeEntry(text, {}, {}, text);
        entry.destination = text;
        QVERIFY(!entry.boxes.isEmpty());
        const QByteArray csv = csvOf({entry});

        const QList<QStringList> records = recordsOf(csv);
        QCOMPARE(records.size(), 2);
        const QStringList header = BookCsv::header();
        for (const char *column : {"name", "title", "destination"})
            QCOMPARE(records.at(1).at(header.indexOf(QLatin1String(column))), cell);
        const ReadRows result = readCsv(csv);
        QCOMPARE(result.refused.size(), 0);
        QCOMPARE(result.entries.size(), 1);
        QVERIFY(result.entries.first() == entry);
    }

    // The batch printing reads the export's cells as they were typed too.
    void batchReadsGuardedCells()
    {
        const BookEntry entry =
            madeEntry(QStringLiteral("=Anna"), {}, QStringLiteral("-5"), QStringLiteral("@home"));
        QVERIFY(!entry.boxes.isEmpty());
        QBuffer in;
        in.setData(csvOf({entry}));
        in.open(QIODevice::ReadOnly);
        AmuletCsv csv(in);
        QVERIFY(csv.readHeader());
        const std::optional<CardRequest> request = csv.next();
        QVERIFY(request);
        QCOMPARE(request->name, entry.name);
        QCOMPARE(request->box4, std::optional<QString>(entry.box4));
        QCOMPARE(request->title, std::optional<QString>(entry.title));
    }

    // A file saved again by a spreadsheet program may end its lines in a lone CR.
    void readsLinesEndedByLoneCr()
    {
        const QList<BookEntry> entries = {madeEntry(QStringLiteral("Anna")),
                                          madeEntry(QStringLiteral("Ben"), QStringLiteral("Cleo"),
                                                    {}, QStringLiteral("Composite Yantra"))};
        const ReadRows result = readCsv(csvOf(entries).replace("\r\n", "\r"));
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
        QTest::newRow("day not in month") << "date"
                                          << "31/4/1975"
                                          << "Please enter a valid birth day.";
        QTest::newRow("no year") << "date"
                                 << "12/5/"
                                 << "Please enter birth year.";
        QTest::newRow("date not in three pieces") << "date"
                                                  << "12-5-1975"
                                                  << "date is not day/month/year: 12-5-1975";
        QTest::newRow("box 4 not a number") << "box4"
                                            << "q7"
                                            << "'q7' is not a valid integer value.";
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
        QStringList lines = QString::fromUtf8(csvOf(entries)).split(QStringLiteral("\r\n"));
        const int at = BookCsv::header().indexOf(column);
        QStringList fields = lines[2].split(QLatin1Char(','));
        fields[at] = value;
        lines[2] = fields.join(QLatin1Char(','));

        const ReadRows result = readCsv(lines.join(QStringLiteral("\r\n")).toUtf8());
        QCOMPARE(result.entries.size(), 2);
        QCOMPARE(result.entries.at(0).name, QStringLiteral("First"));
        QCOMPARE(result.entries.at(1).name, QStringLiteral("Third"));
        QCOMPARE(result.refused.size(), 1);
        QCOMPARE(result.refused.first().row, 3);
        QCOMPARE(result.refused.first().message, message);
    }

    void refusesWholeFiles_data()
    {
        const QByteArray good = csvOf({madeEntry(QStringLiteral("Anna"))});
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
        QTest::newRow("column twice")
            << QByteArray(header).replace("caption2", "caption1") + "\r\n" + row
            << "the column caption1 is there twice";
        QTest::newRow("row short of fields") << header + "\r\n" + row + "Anna,12/5/75\r\n"
                                             << "row 3 has 2 fields, not 14";
        QTest::newRow("quote left open") << header + "\r\n\"Anna,12"
                                         << "row 2";
        QTest::newRow("not UTF-8") << header + "\r\nAnn\xe9," + row << "row 2";
        QTest::newRow("picture") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << "row 1";
    }

    // A file of another shape is refused whole, with the reason.
    void refusesWholeFiles()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, reason);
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
