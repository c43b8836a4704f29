#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// One amulet put on paper or into a file: what the main window held when the
// page was made, and the page's own texts. The inputs are kept as typed, so
// that opening the entry can make the same square again by the program's own
// rules; the square and the caption lines are kept as printed.
struct BookEntry {
    enum class Output { Printed, Saved };

    qint64 id = 0; // given by the book
    // The client the amulet belongs to. When adding, the book finds the
    // client by name and dates, or makes one; set, it names the client the
    // user chose among those that share the name and dates.
    qint64 clientId = 0;
    QDateTime madeAt;
    Output output = Output::Printed;
    QString destination; // the printer's name, or the file's path

    QString name, day, month, year;
    // The pass that made the square: the composite one also reads the partner.
    bool composite = false;
    QString partnerName, partnerDay, partnerMonth, partnerYear;
    // The title above the square; box 4 only when the customisation dialog
    // made the square around a number of the user's own.
    QString title;
    QString box4;

    QStringList boxes; // box 1 to box 16, as printed
    QString added;
    QString caption1, caption2;

    bool operator==(const BookEntry &) const = default;
};
