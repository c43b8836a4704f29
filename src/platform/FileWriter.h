#pragma once

#include <QIODevice>
#include <QString>

#include <functional>
#include <stdexcept>

// A file that could not be written whole. what() is the text the error box
// shows: "Cannot write <file>: <the system's reason>".
class FileWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Who may read a file written. Documents made to be handed over (a PDF, a
// picture) get the rights the user's umask gives a new file, and a file they
// replace keeps its own; client data is the owner's only (0600), whatever
// the file it replaces had.
enum class FileReaders { AsUsual, OwnerOnly };

// Writes a file whole or not at all: `write` fills a temporary file beside
// the target, which replaces the target only once every write and a final
// flush to the disk have succeeded. On any failure the temporary file is
// removed, an existing file keeps its bytes and FileWriteError is thrown. An
// exception thrown by `write` itself is passed on unchanged (after the clean-
// up) unless a write had already failed, whose reason is then the one given.
// Every file the program writes goes through here or, for a print spool,
// through writeSpoolFile() below.
void writeFileWhole(const QString &fileName, const std::function<void(QIODevice &file)> &write,
                    FileReaders readers = FileReaders::AsUsual);

// Writes a spool file: one made for this moment under a name of its own, read
// once by the program itself and removed after (the page handed to the print
// server). Its bytes need not survive a crash, so it is not synced to the
// disk; every write and the final flush are checked as above, and a file not
// written whole is removed (FileWriteError). Only its owner may read it.
// `shownName`, when given, is the file the error names: the one this file is
// a step towards.
void writeSpoolFile(const QString &fileName, const std::function<void(QIODevice &file)> &write,
                    const QString &shownName = {});
