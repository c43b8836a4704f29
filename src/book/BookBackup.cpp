#include "BookBackup.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include "BookError.h"
#include "ClientBook.h"

namespace BookBackup {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("BookBackup", text);
}

QString systemReason()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

QString reasonOf(const QSqlError &error)
{
    return error.databaseText().isEmpty() ? error.text() : error.databaseText();
}

[[noreturn]] void cannotBackUp(const QString &fileName, const QString &cause,
                               bool unreachable = false)
{
    throw BookError(tr("Cannot back up the client book to %1: %2")
                        .arg(QDir::toNativeSeparators(fileName), cause)
                        .toStdString(),
                    unreachable);
}

[[noreturn]] void cannotRestore(const QString &fileName, const QString &cause)
{
    throw BookError(tr("Cannot restore the client book from %1: %2")
                        .arg(QDir::toNativeSeparators(fileName), cause)
                        .toStdString());
}

bool sameFile(const QString &a, const QString &b)
{
    const QString first = QFileInfo(a).canonicalFilePath();
    return !first.isEmpty() && first == QFileInfo(b).canonicalFilePath();
}

// A rename reaches the disk only with its folder.
void syncFolder(const QString &folder)
{
    const int handle = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (handle < 0)
        return;
    ::fsync(handle);
    ::close(handle);
}

// SQLite leaves the copy to the system's cache; it reaches the disk before
// it takes the backup's name.
void moveIntoPlace(QTemporaryFile &partial, const QFileInfo &target)
{
    const QString fileName = target.filePath();
    if (!partial.open())
        cannotBackUp(fileName, partial.errorString());
    if (::fsync(partial.handle()) != 0)
        cannotBackUp(fileName, systemReason());
    partial.close();
    if (::rename(QFile::encodeName(partial.fileName()).constData(),
                 QFile::encodeName(target.absoluteFilePath()).constData()) != 0)
        cannotBackUp(fileName, systemReason());
    partial.setAutoRemove(false);
    syncFolder(target.absolutePath());
}

// Where the replaced book is kept: "book-<yyyy-MM-dd>.sqlite" beside it, with
// "-2", "-3" ... when taken. Made as a second name of the book's file, so the
// book stays in place until the new one replaces it.
QString keepUnderNewName(const QString &bookFile, const QString &fileName)
{
    const QDir folder = QFileInfo(bookFile).absoluteDir();
    const QString day = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    for (int number = 1;; ++number) {
        const QString kept =
            folder.filePath(number == 1 ? QStringLiteral("book-%1.sqlite").arg(day)
                                        : QStringLiteral("book-%1-%2.sqlite").arg(day).arg(number));
        // A log left under that name would be read into the kept book.
        if (QFileInfo::exists(kept + QStringLiteral("-wal")))
            continue;
        if (::link(QFile::encodeName(bookFile).constData(), QFile::encodeName(kept).constData()) ==
            0)
            return kept;
        if (errno != EEXIST)
            cannotRestore(fileName, systemReason());
    }
}

// Writes the book's changes from its -wal into the file, so that the file
// alone is the whole book; closes the book. A book that cannot be opened
// keeps its -wal, which moves with it.
void checkpointAndClose(ClientBook &book, const QString &fileName)
{
    bool busy = false;
    try {
        QSqlDatabase db = book.database();
        QSqlQuery checkpoint(db);
        if (checkpoint.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")) && checkpoint.next())
            busy = checkpoint.value(0).toInt() != 0;
    } catch (const BookError &) {
        // A book that cannot be opened (damaged, another program's, newer)
        // or checkpointed is kept as it is, with its log.
    }
    book.close();
    if (busy)
        cannotRestore(fileName,
                      tr("another program is writing to it; try again when it has ended"));
}

// The columns of a table of the file book, as this program makes it.
QStringList columnsOf(QSqlDatabase &db, const QString &table, const QString &fileName)
{
    QSqlQuery info(db);
    if (!info.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?) ORDER BY cid")))
        cannotBackUp(fileName, reasonOf(info.lastError()));
    info.addBindValue(table);
    if (!info.exec())
        cannotBackUp(fileName, reasonOf(info.lastError()));
    QStringList columns;
    while (info.next())
        columns << info.value(0).toString();
    return columns;
}

// Every row of a table of the server book into the same table of the file
// book, with the same ids. Only the file book's own table and column names
// reach the statements. The rows are read a page at a time, in order of id,
// so that no single read on the server lasts long.
void copyRows(QSqlDatabase &server, QSqlDatabase &file, const QString &table,
              const QStringList &from, const QStringList &to, const QString &fileName)
{
    constexpr int Page = 5000;
    const int idColumn = int(from.indexOf(QStringLiteral("id")));
    QSqlQuery read(server);
    read.setForwardOnly(true);
    if (idColumn < 0 || !read.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE id > ? ORDER BY "
                                                     "id LIMIT %3")
                                          .arg(from.join(QStringLiteral(", ")), table)
                                          .arg(Page)))
        cannotBackUp(fileName, reasonOf(read.lastError()));
    QStringList marks;
    for (qsizetype i = 0; i < to.size(); ++i)
        marks << QStringLiteral("?");
    QSqlQuery insert(file);
    if (!insert.prepare(
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(table, to.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")))))
        cannotBackUp(fileName, reasonOf(insert.lastError()));
    qint64 after = 0; // ids count from 1 on both engines
    for (;;) {
        read.bindValue(0, after);
        if (!read.exec())
            cannotBackUp(fileName, reasonOf(read.lastError()));
        int rows = 0;
        while (read.next()) {
            for (qsizetype i = 0; i < to.size(); ++i)
                insert.bindValue(int(i), read.value(int(i)));
            if (!insert.exec())
                cannotBackUp(fileName, reasonOf(insert.lastError()));
            after = read.value(idColumn).toLongLong();
            ++rows;
        }
        if (read.lastError().isValid())
            cannotBackUp(fileName, reasonOf(read.lastError()));
        if (rows < Page)
            return;
    }
}

// A server book copied into a new file book: the clients with their details
// and versions, every entry, and the search texts, all with the ids they have
// on the server, read in one snapshot of the server book.
void copyServerBook(ClientBook &book, const QString &copyFile, const QString &fileName)
{
    QSqlDatabase server;
    try {
        server = book.database();
    } catch (const BookError &error) {
        cannotBackUp(fileName, QString::fromStdString(error.what()), error.unreachable());
    }
    ClientBook copy(copyFile);
    QSqlDatabase file = copy.database();

    QSqlQuery begin(server);
    if (!begin.exec(QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY")))
        cannotBackUp(fileName, reasonOf(begin.lastError()),
                     begin.lastError().type() == QSqlError::ConnectionError);
    const auto endRead = qScopeGuard([&] {
        QSqlQuery end(server);
        end.exec(QStringLiteral("ROLLBACK"));
    });
    if (!file.transaction())
        cannotBackUp(fileName, reasonOf(file.lastError()));
    auto undo = qScopeGuard([&] { file.rollback(); });

    for (const QString &table : {QStringLiteral("client"), QStringLiteral("entry")}) {
        const QStringList columns = columnsOf(file, table, fileName);
        copyRows(server, file, table, columns, columns, fileName);
    }
    copyRows(server, file, QStringLiteral("client_search"),
             {QStringLiteral("id"), QStringLiteral("doc")},
             {QStringLiteral("rowid"), QStringLiteral("doc")}, fileName);
    if (!file.commit())
        cannotBackUp(fileName, reasonOf(file.lastError()));
    undo.dismiss();
    copy.close();
}

} // namespace

void write(ClientBook &book, const QString &fileName)
{
    const QFileInfo target(fileName);
    if (sameFile(fileName, book.fileName()))
        cannotBackUp(fileName, tr("it is the client book itself"));
    // Made here, owner-only, before SQLite writes a byte of the book into it;
    // removed again unless it became the backup.
    QTemporaryFile partial(
        target.absoluteDir().filePath(target.fileName() + QStringLiteral(".XXXXXX")));
    if (!partial.open())
        cannotBackUp(fileName, partial.errorString());
    partial.close();

    if (book.location().isServer()) {
        copyServerBook(book, partial.fileName(), fileName);
        moveIntoPlace(partial, target);
        return;
    }

    QSqlDatabase db = book.database();
    QSqlQuery vacuum(db);
    // One read of the book as it stands when it begins: what others write
    // meanwhile is not in the copy, and nothing of theirs is half in it.
    if (!vacuum.prepare(QStringLiteral("VACUUM INTO ?")))
        cannotBackUp(fileName, reasonOf(vacuum.lastError()));
    vacuum.addBindValue(partial.fileName());
    if (!vacuum.exec())
        cannotBackUp(fileName, reasonOf(vacuum.lastError()));
    vacuum.finish();
    moveIntoPlace(partial, target);
}

void check(const QString &fileName)
{
    if (ClientBook::checkAsOpening(fileName))
        cannotRestore(fileName, tr("the file is empty"));
}

QString restore(ClientBook &book, const QString &fileName)
{
    if (book.location().isServer())
        cannotRestore(fileName, tr("a book on a server is restored by the server's "
                                   "administrator, not from a desk"));
    const QString bookFile = book.fileName();
    if (sameFile(fileName, bookFile))
        cannotRestore(fileName, tr("it is the client book itself"));
    check(fileName);

    const QFileInfo bookInfo(bookFile);
    const QString folder = bookInfo.absolutePath();
    if (!QFileInfo::exists(folder)) {
        if (!QDir().mkpath(folder))
            cannotRestore(fileName,
                          tr("the folder %1 cannot be made").arg(QDir::toNativeSeparators(folder)));
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // The copy is written whole beside the book before anything of the book
    // changes; it replaces the book in one rename at the end.
    QFile chosen(fileName);
    if (!chosen.open(QIODevice::ReadOnly))
        cannotRestore(fileName, chosen.errorString());
    QSaveFile copy(bookFile);
    if (!copy.open(QIODevice::WriteOnly) ||
        !copy.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        cannotRestore(fileName, copy.errorString());
    while (!chosen.atEnd()) {
        const QByteArray block = chosen.read(1 << 20);
        if (block.isEmpty() && chosen.error() != QFileDevice::NoError)
            cannotRestore(fileName, chosen.errorString());
        if (copy.write(block) != block.size())
            cannotRestore(fileName, copy.errorString());
    }
    if (!copy.flush() || ::fsync(copy.handle()) != 0)
        cannotRestore(fileName, copy.errorString());

    checkpointAndClose(book, fileName);
    QString kept;
    const QString log = bookFile + QStringLiteral("-wal");
    if (bookInfo.exists()) {
        kept = keepUnderNewName(bookFile, fileName);
        // A log the checkpoint could not empty belongs to the kept book;
        // left here it would be read into the new one.
        if (QFileInfo(log).size() > 0) {
            if (::rename(QFile::encodeName(log).constData(),
                         QFile::encodeName(kept + QStringLiteral("-wal")).constData()) != 0) {
                const QString reason = systemReason();
                QFile::remove(kept);
                cannotRestore(fileName, reason);
            }
        }
    }
    QFile::remove(log);
    QFile::remove(bookFile + QStringLiteral("-shm"));
    if (!copy.commit()) {
        if (!kept.isEmpty()) {
            ::rename(QFile::encodeName(kept + QStringLiteral("-wal")).constData(),
                     QFile::encodeName(log).constData());
            QFile::remove(kept);
        }
        cannotRestore(fileName, copy.errorString());
    }
    syncFolder(folder);
    return kept;
}

} // namespace BookBackup
