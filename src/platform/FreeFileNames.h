#pragma once

#include <QDir>
#include <QHash>
#include <QString>

// Claims names for new files in one folder without ever taking one in use:
// "<base><suffix>", else "<base> (2)<suffix>", "<base> (3)<suffix>", ... The
// first free name is created as an empty file in one step that fails if the
// name exists (also against another program doing the same), and its path
// is returned; the caller then writes the file in its place, or removes it.
// The search for a name goes on from the number last claimed for it, so
// thousands of equal names cost one try each, not one per earlier file.
class FreeFileNames {
public:
    explicit FreeFileNames(const QString &folder) : m_folder(folder) {}

    // Empty, with the reason in *error, when no name could be created.
    QString claim(const QString &base, const QString &suffix, QString *error);

private:
    QDir m_folder;
    // The number to try first for each name, once it has been claimed.
    QHash<QString, int> m_nextNumber;
};
