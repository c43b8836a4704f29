#pragma once

#include <QHash>
#include <QIODevice>
#include <QString>

#include <optional>

#include "CardRequest.h"
#include "CsvReader.h"

// Amulets from a CSV file, one per row after the first, which names the
// columns in any order and case: "name" and "date" (D/M/Y) are required;
// "partner", "partner_date", "box4" and "title" are optional, and an empty
// box4 or title cell is as if the column were not there. Other columns are
// ignored, so the client book's export reads back as it is (with the
// apostrophe it puts before a formula's first character taken off again).
// Rows are read one at a time.
class AmuletCsv {
public:
    explicit AmuletCsv(QIODevice &in);

    // Reads the header row; false with error() set when the input cannot be
    // read or a required column is missing.
    bool readHeader();

    // The next row's request, or nothing at the end of the input or on an
    // error (error() is then set).
    std::optional<CardRequest> next();

    // The row last read (1 is the header).
    qint64 rowNumber() const { return m_reader.recordNumber(); }
    // Empty when there was none; otherwise a sentence for the user.
    QString error() const { return m_error; }

private:
    CsvReader m_reader;
    QHash<QString, qsizetype> m_columns;
    QString m_error;
};
