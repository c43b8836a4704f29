#pragma once

// The program's command line. Without options it opens the main window.
// With --pdf or --print it makes amulets without any window: one from
// --name, --date and the options beside them, or one per row of a CSV file
// (--batch), into one PDF file, one file per row in a folder (--pdf-dir), or
// one print job on the default printer, on a card stock's sheets
// (--stock, --layout, --start, --copies, --back); --list-stocks lists the
// stocks. Every amulet put out is kept in the client book, as the window
// keeps it, unless --no-book; --backup FILE writes a backup of the book.
// The book is the one Preferences chose, or for one run the file or
// postgresql:// address --book names; a server's password comes from
// AMULETTA_BOOK_PASSWORD or the keyring, never from the command line.
// The options are checked before
// anything is shown, so a wrong one needs no display. Messages go to
// standard error as the window would show them.

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <optional>

#include "BookLocation.h"
#include "CardRequest.h"
#include "CardSheet.h"

// What the program tells its caller when it ends.
enum ExitStatus {
    ExitDone = 0,
    ExitUsage = 1,   // the command line is wrong
    ExitRefused = 2, // an input was refused (for a batch: any row)
    ExitFailed = 3,  // a file or the printer failed
};

struct CommandLineJob {
    QString pdfFile;
    QString pdfFolder;
    bool print = false;
    QString batchFile; // "-" is standard input
    bool listStocks = false;
    // The amulets put out go into the client book (the window's).
    bool keepInBook = true;
    QString backupFile; // --backup: the book's backup, and nothing else
    // --book: the book of this run; nullopt for the one Preferences chose.
    std::optional<BookLocation> book;
    SheetOptions sheet; // the stock "one" unless asked for
    CardRequest card;
};

// The program's options, and (withQtOptions) Qt's own, hidden, so that a
// first check of the whole command line can run before QApplication has
// taken Qt's options out.
void describeOptions(QCommandLineParser &parser, bool withQtOptions);

// Reads a job from parsed options. Nothing when no job is asked for (the
// window opens); a usage error fills *error.
std::optional<CommandLineJob> jobFromOptions(const QCommandLineParser &parser, QString *error);

// Runs the job with the application made (any platform will do: nothing is
// shown) and gives the exit status.
int runCommandLineJob(const CommandLineJob &job);
