/*
 * Imports an export row by row: the reader yields rows, nextBatch sorts them into entries for the
 * batch and refusals for the report, and the book's addNew is handed nextBatch as its source of
 * entries. The header is read before addNew is called, so a wrong header ends the import before
 * any row. Exceptions from the reader, the refusals device or rowRead are not caught here.
 */
#include "BookImport.h"

#include <QCoreApplication>

#include <stdexcept>

#include "BookCsv.h"

namespace {

// Rows checked between two writes to the book.
constexpr int BatchRows = 500;

} // namespace

QString ImportReport::summary() const
{
    if (alreadyKept == 0)
        return QCoreApplication::translate("BookImport", "Imported %1; refused %2")
            .arg(imported)
            .arg(refused);
    return QCoreApplication::translate("BookImport",
                                       "Imported %1; already in the book %2; refused %3")
        .arg(imported)
        .arg(alreadyKept)
        .arg(refused);
}

ImportReport importBookCsv(QIODevice &in, ClientBook &book, QIODevice &refusals,
                           const std::function<void(qint64 rowsRead)> &rowRead)
{
    BookCsv::Reader reader(in);
    reader.readHeader();
    ImportReport report;
    qint64 rows = 0;
    BookCsv::Row row;
    // Returns false at the end of the file, when the batch may still hold up to 499 entries.
    // Refused rows take no place in it, so filling one batch can read more than 500 rows.
    const auto nextBatch = [&](QList<BookEntry> &batch) {
        while (batch.size() < BatchRows) {
            if (!reader.next(row))
                return false;
            if (row.entry) {
                batch << std::move(*row.entry);
            } else {
                ++report.refused;
                const QString line = QCoreApplication::translate("BookImport", "Row %1: %2")
                                         .arg(row.number)
                                         .arg(row.refusal);
                // Only the first 20 lines stay in memory; the device gets them all.
                if (report.firstRefusals.size() < ImportReport::ShownRefusals)
                    report.firstRefusals << line;
                const QByteArray bytes = (line + QLatin1Char('\n')).toUtf8();
                if (refusals.write(bytes) != bytes.size())
                    throw std::runtime_error(
                        QCoreApplication::translate("BookImport",
                                                    "The import's report cannot be written: %1")
                            .arg(refusals.errorString())
                            .toStdString());
            }
            rowRead(++rows);
        }
        return true;
    };
    const ClientBook::Added added = book.addNew(nextBatch);
    report.imported = added.added;
    report.alreadyKept = added.alreadyKept;
    return report;
}
