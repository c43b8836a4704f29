// Adds entries to a book one at a time, as a second Amuletta would while the
// test's own process writes: BookWriter <book> <count> <name prefix>
// [<file size limit in bytes>]. The book is a file name or a postgresql://
// address; a server's password comes in AMULETTA_BOOK_PASSWORD. With a
// limit, files may not grow past it, as on a full disk. An error is written
// to standard error, with exit code 1.
#include <QCoreApplication>

#include <cstdio>
#include <optional>

#include "BookFixtures.h"
#include "BookLocation.h"
#include "ClientBook.h"
#include "FileSizeLimited.h"

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4 && arguments.size() != 5)
        return 2;
    QString error;
    const std::optional<BookLocation> location = BookLocation::parse(arguments.at(1), &error);
    if (!location) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 2;
    }
    std::optional<FileSizeLimited> limited;
    if (arguments.size() == 5)
        limited.emplace(arguments.at(4).toULongLong());
    try {
        ClientBook book(*location, qEnvironmentVariable("AMULETTA_BOOK_PASSWORD"));
        const int count = arguments.at(2).toInt();
        for (int i = 0; i < count; ++i)
            book.add(sampleEntry(arguments.at(3) + QString::number(i)));
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
