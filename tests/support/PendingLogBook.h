#pragma once

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QString>
#include <QStringList>

#include <sqlite3.h>

// Runs statements on an SQLite file in WAL mode through a connection that
// does not checkpoint when it closes, and leaves the changes only in the
// -wal file beside it, with its -shm: the state a program that was killed
// leaves its book in. False when a statement failed.
inline bool leaveInLog(const QString &fileName, const QStringList &statements)
{
    sqlite3 *db = nullptr;
    bool ok = sqlite3_open_v2(QFile::encodeName(fileName).constData(), &db, SQLITE_OPEN_READWRITE,
                              nullptr) == SQLITE_OK &&
              sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr) == SQLITE_OK;
    for (const QString &statement : statements)
        ok = ok && sqlite3_exec(db, statement.toUtf8().constData(), nullptr, nullptr, nullptr) ==
                       SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// Every file in a folder, hidden ones too, by name, with the MD5 sum of its
// bytes: two equal maps mean no file changed and none came or went.
inline QMap<QString, QByteArray> fingerprintsIn(const QString &folder)
{
    QMap<QString, QByteArray> sums;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        QFile file(dir.filePath(name));
        QByteArray sum = "(unreadable)";
        if (file.open(QIODevice::ReadOnly))
            sum = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5).toHex();
        sums.insert(name, sum);
    }
    return sums;
}
