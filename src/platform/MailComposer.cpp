/*
 * Runs the mail helper as a separate process and reports the result through one callback. A
 * failure to start is reported before compose() returns; otherwise the finished handler reports
 * later, if the context still lives. The process object has no parent, so the code here must
 * delete it on each path after creating it.
 */
#include "MailComposer.h"

#include <QPointer>
#include <QProcess>
#include <QStandardPaths>

QStringList MailComposer::arguments(const Message &message)
{
    QStringList arguments{QStringLiteral("--attach"), message.attachment,
                          QStringLiteral("--subject"), message.subject};
    // A blank address is left out, as it would otherwise reach the program as an empty argument.
    const QString address = message.address.trimmed();
    if (!address.isEmpty())
        arguments << address;
    return arguments;
}

void MailComposer::compose(const Message &message, QObject *context, Done done)
{
    // Looked up here rather than left to QProcess, so that a missing
    // program is told apart from one that fails.
    const QString program = QStandardPaths::findExecutable(programName());
    if (program.isEmpty()) {
        done(Outcome::NotInstalled, -1);
        return;
    }
    // No parent: a mail program xdg-email waits on may outlive the caller.
    auto *process = new QProcess;
    process->setProgram(program);
    process->setArguments(arguments(message));
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    QPointer<QObject> guard(context);
    QObject::connect(process, &QProcess::finished, process,
                     [process, guard, done](int exitCode, QProcess::ExitStatus exitStatus) {
                         // Comes before the guard, so that the process object is freed even when
                         // nobody is left to tell.
                         process->deleteLater();
                         if (!guard)
                             return;
                         // A crash has no meaningful exit code, so -1 is passed; a normal end with
                         // code 2 gives Failed and 2.
                         if (exitStatus != QProcess::NormalExit)
                             done(Outcome::Failed, -1);
                         else
                             done(exitCode == 0 ? Outcome::Opened : Outcome::Failed, exitCode);
                     });
    process->start();
    if (!process->waitForStarted()) {
        // A process that never started emits no finished signal, so the handler above neither
        // frees it nor reports.
        delete process;
        done(Outcome::NotInstalled, -1);
    }
}
