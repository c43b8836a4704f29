#include "DesktopLauncher.h"

#include <QProcess>
#include <QStringList>

void DesktopLauncher::openDocument(const QString &path)
{
    // Whether it started is deliberately ignored; see DocumentLauncher.
    QProcess::startDetached(QStringLiteral("xdg-open"), {path});
}
