#include "DesktopLauncher.h"

#include <QProcess>
#include <QStringList>

bool DesktopLauncher::openDocument(const QString &path)
{
    return QProcess::startDetached(QStringLiteral("xdg-open"), {path});
}
