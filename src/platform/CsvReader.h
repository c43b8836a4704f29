#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>

// Reads comma-separated records (RFC 4180: fields in double quotes may hold
// commas, line breaks and doubled quotes) from a device one record at a time,
// so that memory stays flat however long the input. A line ends in CRLF, LF
// or a lone CR, as spreadsheet programs write them; inside quotes every line
// end is kept as written. The text is UTF-8; a byte order mark at the very
// start of the input is skipped, and a line with nothing on it is no record.
// A record over the size bound, a record with too many fields, text that is
// not UTF-8, a NUL byte, text after a closing quote or a quoted field still
// open at the end stop the reading with an error that names the record it
// was found in.
class CsvReader {
public:
    static constexpr qint64 DefaultMaxRecordBytes = 1 << 20;
    static constexpr int DefaultMaxFields = 1000;

    explicit CsvReader(QIODevice &in, qint64 maxRecordBytes = DefaultMaxRecordBytes,
                       int maxFields = DefaultMaxFields);

    // The next record's fields; false at the end of the input or on an error.
    bool readRecord(QStringList &fields);
    bool hasError() const { return !m_error.isEmpty(); }
    // What was wrong, as a sentence for the user, without the record number.
    QString errorString() const { return m_error; }
    // The record last read or being read when an error came; 1 is the first
    // (the header row).
    qint64 recordNumber() const { return m_recordNumber; }

private:
    bool nextByte(char &byte);
    bool fail(const QString &message);
    bool endField(QStringList &fields);

    QIODevice &m_in;
    qint64 m_maxRecordBytes;
    int m_maxFields;
    QByteArray m_buffer;
    qsizetype m_position = 0;
    bool m_atStart = true;
    bool m_finished = false;
    QByteArray m_field;
    qint64 m_recordBytes = 0;
    qint64 m_recordNumber = 0;
    QString m_error;
};
