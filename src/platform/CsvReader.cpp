#include "CsvReader.h"

#include <QCoreApplication>
#include <QStringDecoder>

namespace {

constexpr qint64 ChunkBytes = 64 * 1024;

QString csvText(const char *text)
{
    return QCoreApplication::translate("CsvReader", text);
}

} // namespace

CsvReader::CsvReader(QIODevice &in, qint64 maxRecordBytes, int maxFields)
    : m_in(in), m_maxRecordBytes(maxRecordBytes), m_maxFields(maxFields)
{
}

bool CsvReader::nextByte(char &byte)
{
    if (m_position == m_buffer.size()) {
        m_buffer.resize(ChunkBytes);
        const qint64 got = m_in.read(m_buffer.data(), ChunkBytes);
        m_buffer.resize(got > 0 ? got : 0);
        m_position = 0;
        if (got < 0)
            return fail(csvText(QT_TRANSLATE_NOOP("CsvReader", "The input cannot be read: %1"))
                            .arg(m_in.errorString()));
        if (got == 0)
            return false;
    }
    byte = m_buffer[m_position++];
    return true;
}

bool CsvReader::fail(const QString &message)
{
    m_error = message;
    m_finished = true;
    m_field.clear();
    return false;
}

bool CsvReader::endField(QStringList &fields)
{
    if (fields.size() >= m_maxFields)
        return fail(csvText(QT_TRANSLATE_NOOP("CsvReader", "The row has more than %1 fields."))
                        .arg(m_maxFields));
    // A byte order mark counts only at the start of the input, which
    // readRecord() skips; one at the start of a field is the field's text.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder.decode(m_field);
    if (decoder.hasError())
        return fail(csvText(QT_TRANSLATE_NOOP("CsvReader", "The text is not valid UTF-8.")));
    fields.append(std::move(text));
    m_field.clear();
    return true;
}

bool CsvReader::readRecord(QStringList &fields)
{
    fields.clear();
    if (m_finished)
        return false;

    enum class State { FieldStart, Unquoted, Quoted, QuoteInQuoted };
    State state = State::FieldStart;
    bool lineEmpty = true;
    m_recordBytes = 0;
    ++m_recordNumber;
    char c = 0;
    for (;;) {
        if (!nextByte(c)) {
            if (m_finished)
                return false; // the device failed
            m_finished = true;
            if (state == State::Quoted)
                return fail(csvText(QT_TRANSLATE_NOOP(
                    "CsvReader", "A quoted field is not closed before the end of the input.")));
            if (lineEmpty) {
                --m_recordNumber;
                return false;
            }
            return endField(fields);
        }
        if (m_atStart) {
            m_atStart = false;
            // A byte order mark is three bytes; once the first is seen the
            // other two follow or the text is not UTF-8 anyway.
            if (c == '\xEF') {
                char b = 0, d = 0;
                if (nextByte(b) && nextByte(d) && b == '\xBB' && d == '\xBF')
                    continue;
                return fail(
                    csvText(QT_TRANSLATE_NOOP("CsvReader", "The text is not valid UTF-8.")));
            }
        }
        if (c == '\0')
            return fail(csvText(QT_TRANSLATE_NOOP("CsvReader", "The row contains a NUL byte.")));
        if (++m_recordBytes > m_maxRecordBytes)
            return fail(csvText(QT_TRANSLATE_NOOP("CsvReader", "The row is longer than %1 bytes."))
                            .arg(m_maxRecordBytes));

        switch (state) {
        case State::Quoted:
            if (c == '"')
                state = State::QuoteInQuoted;
            else
                m_field.append(c);
            continue;
        case State::QuoteInQuoted:
            if (c == '"') {
                m_field.append(c);
                state = State::Quoted;
                continue;
            }
            if (c != ',' && c != '\r' && c != '\n')
                return fail(csvText(QT_TRANSLATE_NOOP(
                    "CsvReader", "A closing quote is followed by text before the next comma.")));
            break;
        case State::FieldStart:
            if (c == '"') {
                state = State::Quoted;
                lineEmpty = false;
                continue;
            }
            break;
        case State::Unquoted:
            break;
        }

        // CRLF, LF and a lone CR each end the line. The LF of a CRLF is an
        // empty line after the CR's, which is no record, so no byte is
        // looked at ahead: a record read from a terminal or a pipe is handed
        // on as soon as its line ends.
        if (c == '\r' || c == '\n') {
            if (lineEmpty) {
                m_recordBytes = 0;
                continue;
            }
            return endField(fields);
        }
        lineEmpty = false;
        if (c == ',') {
            if (!endField(fields))
                return false;
            state = State::FieldStart;
            continue;
        }
        m_field.append(c);
        state = State::Unquoted;
    }
}
