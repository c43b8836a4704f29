/*
 * Feeds bytes to a CsvReader and checks the records it returns, the row number it reports and the
 * wording of its error. Short inputs come from a QBuffer, while the two large ones come from a
 * device that makes its bytes on demand, so they never have to fit in memory. readRecord() returns
 * false both at the end of the input and on an error, so the tests ask hasError() afterwards to
 * tell the two apart.
 */
#include <QBuffer>
#include <QTest>

#include "CsvReader.h"

namespace {

// Records joined for comparison: fields by "|", records by "/".
QString readAll(CsvReader &reader)
{
    QStringList records;
    QStringList fields;
    // The same list is passed to each call, so the reader has to replace its content. If it
    // appended, "a,b" and "c,d" would come out as a|b/a|b|c|d.
    while (reader.readRecord(fields))
        records << fields.join(QLatin1Char('|'));
    return records.join(QLatin1Char('/'));
}

// A device that makes its bytes as they are read: a header, then `rows`
// copies of `row`, or one line of `lineBytes` letters. It counts what was read.
class GeneratedInput : public QIODevice {
public:
    // The device opens itself, so it can be read as soon as it is built. A row without a line end,
    // such as "x", makes one long line out of all its copies.
    GeneratedInput(QByteArray row, qint64 rows) : m_row(std::move(row)), m_rows(rows)
    {
        open(QIODevice::ReadOnly);
    }
    // A sequential device cannot be rewound, so the reader has to take the bytes in one pass, as
    // from a pipe.
    bool isSequential() const override { return true; }
    qint64 bytesGiven() const { return m_given; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        qint64 n = 0;
        // A call may stop in the middle of a row, and m_offset keeps the place for the next one.
        // With the 13-byte row "Ann,5/6/1980\n" and room for 20 bytes, it gives one whole row and
        // 7 bytes of the second. The row must not be empty, since a byte is taken before the
        // length is checked.
        while (n < maxSize && m_done < m_rows) {
            data[n++] = m_row[m_offset++];
            if (m_offset == m_row.size()) {
                m_offset = 0;
                ++m_done;
            }
        }
        // This counts what was handed over, including bytes read ahead into a buffer and not yet
        // parsed.
        m_given += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_row;
    qint64 m_rows;
    qint64 m_done = 0;
    qsizetype m_offset = 0;
    qint64 m_given = 0;
};

} // namespace

class CsvReaderTest : public QObject {
    Q_OBJECT

private slots:
    void readsRecords_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("records");
        QTest::newRow("plain fields, LF") << QByteArray("a,b\nc,d\n") << "a|b/c|d";
        QTest::newRow("CRLF and no final line end") << QByteArray("a,b\r\nc,d") << "a|b/c|d";
        // Two commas make three fields, so the empty ones at both ends count.
        QTest::newRow("empty fields") << QByteArray(",a,\n") << "|a|";
        QTest::newRow("quoted comma, line break and quote")
            << QByteArray("\"x,y\",\"1\n2\",\"say \"\"hi\"\"\"\n") << "x,y|1\n2|say \"hi\"";
        QTest::newRow("quoted empty field is a record") << QByteArray("\"\"\n") << "";
        // One blank line ends in LF and the other in CRLF. Empty records for them would show as
        // a///b.
        QTest::newRow("blank lines are no records") << QByteArray("a\n\n\r\nb\n") << "a/b";
        QTest::newRow("lone CR ends records")
            << QByteArray("name,title\rAnna,Luck\rBen,Joy\r") << "name|title/Anna|Luck/Ben|Joy";
        QTest::newRow("CR, LF and CRLF mixed") << QByteArray("a\rb\nc\r\nd\r") << "a/b/c/d";
        QTest::newRow("CR after a closing quote") << QByteArray("\"a\"\rb") << "a/b";
        QTest::newRow("line ends in quotes kept as written")
            << QByteArray("\"1\r2\",\"3\r\n4\",\"5\n6\"\r") << "1\r2|3\r\n4|5\n6";
        QTest::newRow("byte order mark skipped") << QByteArray("\xEF\xBB\xBFname\n") << "name";
        QTest::newRow("byte order mark at a field's start kept")
            << QByteArray("a,\xEF\xBB\xBFZed\n\xEF\xBB\xBFYan,\"\xEF\xBB\xBFXi\"\n")
            << QStringLiteral("a|\uFEFFZed/\uFEFFYan|\uFEFFXi");
        QTest::newRow("only the first of two marks at the start skipped")
            << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFname\n") << QStringLiteral("\uFEFFname");
        QTest::newRow("UTF-8 names") << QByteArray("Zoë,देव\n") << QString::fromUtf8("Zoë|देव");
        QTest::newRow("empty input") << QByteArray() << "";
    }
    void readsRecords()
    {
        QFETCH(QByteArray, input);
        QFETCH(QString, records);
        // The buffer works on this array through a pointer, so the array has to outlive both
        // buffer and reader.
        QBuffer buffer(&input);
        buffer.open(QIODevice::ReadOnly);
        CsvReader reader(buffer);
        QCOMPARE(readAll(reader), records);
        QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
    }

    void refusesBrokenInputNamingTheRow_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("readBefore");
        QTest::addColumn<qint64>("row");
        QTest::addColumn<QString>("errorWord");
        QTest::newRow("unterminated quote")
            << QByteArray("a\n\"b,c\nd\n") << "a" << qint64(2) << "not closed";
        // The CR inside the open quotes belongs to the field, so the row stays 3.
        QTest::newRow("unterminated quote after lone CRs")
            << QByteArray("a\rb\r\"c\rd") << "a/b" << qint64(3) << "not closed";
        QTest::newRow("text after closing quote")
            << QByteArray("a\n\"b\"x\n") << "a" << qint64(2) << "closing quote";
        QTest::newRow("invalid UTF-8")
            << QByteArray("a\nb\nc\xFF\n") << "a/b" << qint64(3) << "UTF-8";
        // The literal is split because a hex escape takes in all hex digits that follow, and the
        // letter a is one.
        QTest::newRow("truncated byte order mark") << QByteArray("\xEF\xBB"
                                                                 "a\n")
                                                   << "" << qint64(1) << "UTF-8";
        // The length is given because a QByteArray made from a plain C string would end at the
        // NUL.
        QTest::newRow("NUL byte") << QByteArray("a\nb\0c\n", 6) << "a" << qint64(2) << "NUL";
        QTest::newRow("NUL byte in quotes")
            << QByteArray("\"b\0c\"\n", 6) << "" << qint64(1) << "NUL";
        QTest::newRow("record over the bound")
            << QByteArray("a\n").append(QByteArray(70, 'x')) << "a" << qint64(2) << "longer";
        // Twenty commas make 21 fields, over the bound of 10, but only 20 bytes, under the bound
        // of 64, so the field count alone is what fails.
        QTest::newRow("too many fields")
            << QByteArray("a\n").append(QByteArray(20, ',')) << "a" << qint64(2) << "fields";
    }
    void refusesBrokenInputNamingTheRow()
    {
        QFETCH(QByteArray, input);
        QFETCH(QString, readBefore);
        QFETCH(qint64, row);
        QFETCH(QString, errorWord);
        QBuffer buffer(&input);
        buffer.open(QIODevice::ReadOnly);
        // Small bounds, 64 bytes for a record and 10 fields, let short inputs exceed them.
        CsvReader reader(buffer, 64, 10);
        QCOMPARE(readAll(reader), readBefore);
        QVERIFY(reader.hasError());
        // Rows count from 1, and the refused record has its own number: after two good records the
        // error is in row 3.
        QCOMPARE(reader.recordNumber(), row);
        QVERIFY2(reader.errorString().contains(errorWord), qPrintable(reader.errorString()));
        // The reader stays stopped.
        QStringList fields;
        QVERIFY(!reader.readRecord(fields));
    }

    // A 100 MB line is refused once the bound is passed, without reading on.
    void stopsReadingAtAnOverlongLine()
    {
        GeneratedInput input("x", 100 * 1024 * 1024);
        CsvReader reader(input);
        QStringList fields;
        QVERIFY(!reader.readRecord(fields));
        QVERIFY(reader.hasError());
        QCOMPARE(reader.recordNumber(), qint64(1));
        // Twice the bound leaves room for reading ahead in blocks, yet is far below the size of
        // the whole line.
        QVERIFY(input.bytesGiven() < 2 * CsvReader::DefaultMaxRecordBytes);
    }

    void readsAMillionRowsOneByOne()
    {
        GeneratedInput input("Ann,5/6/1980\n", 1000000);
        CsvReader reader(input);
        QStringList fields;
        qint64 rows = 0;
        while (reader.readRecord(fields)) {
            // The plain comparison keeps the loop quick, and the failure text is built only for a
            // row that differs.
            if (fields != QStringList{"Ann", "5/6/1980"})
                QFAIL(qPrintable(fields.join(QLatin1Char('|'))));
            ++rows;
        }
        QVERIFY(!reader.hasError());
        QCOMPARE(rows, qint64(1000000));
        // The last call, which finds the end of the input, does not raise the number.
        QCOMPARE(reader.recordNumber(), qint64(1000000));
    }
};

// No widgets are used, so the test runs without a display.
QTEST_GUILESS_MAIN(CsvReaderTest)
#include "CsvReaderTest.moc"
