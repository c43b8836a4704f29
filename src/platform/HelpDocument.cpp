/*
 * Builds the possible paths of the help document and returns the first that fits, so their order
 * decides which copy wins.
 */
#include "HelpDocument.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString findHelpDocument()
{
    const QString name = QStringLiteral("help.doc");
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const QString candidates[] = {
        QDir::current().filePath(name),
        programFolder.filePath(QStringLiteral(AMULETTA_HELP_DIR_FROM_BINDIR "/") + name),
        programFolder.filePath(name),
    };
    for (const QString &candidate : candidates) {
        const QFileInfo file(candidate);
        // A folder of that name is passed over.
        if (file.isFile())
            return file.absoluteFilePath();
    }
    return {};
}
