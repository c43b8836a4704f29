#include "DesktopLauncher.h"

#include <QProcess>
#include <QStringList>

bool DesktopLauncher::openDocument(const QString &path, std::function<void()> failed)
{
    // No parent: a viewer still open when the program ends is left running,
    // as a detached one would be, instead of being killed with its QProcess.
    auto *viewer = new QProcess;
    viewer->setProgram(QStringLiteral("xdg-open"));
    viewer->setArguments({path});
    viewer->setProcessChannelMode(QProcess::ForwardedChannels);
    viewer->setInputChannelMode(QProcess::ForwardedInputChannel);
    QObject::connect(
        viewer, &QProcess::finished, viewer,
        [viewer, failed = std::move(failed)](int exitCode, QProcess::ExitStatus exitStatus) {
            viewer->deleteLater();
            if ((exitStatus != QProcess::NormalExit || exitCode != 0) && failed)
                failed();
        });
    viewer->start();
    // Only the start is waited for, which takes as long as finding and
    // starting xdg-open; what it then does runs beside the program.
    if (!viewer->waitForStarted()) {
        delete viewer;
        return false;
    }
    return true;
}
