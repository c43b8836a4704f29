#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

// Opens a new message in the user's mail program the freedesktop way, with
// xdg-email, started without a shell, so nothing in the address, subject or
// path is interpreted. The mail program reads the attachment after xdg-email
// has returned: the caller keeps the file.
class MailComposer {
public:
    struct Message {
        QString address; // empty: the user fills it in
        QString subject;
        QString attachment; // an absolute path
    };

    enum class Outcome {
        Opened,       // xdg-email handed the message to a mail program
        NotInstalled, // no xdg-email on PATH, or it could not be started
        Failed,       // xdg-email ended with an error
    };
    using Done = std::function<void(Outcome outcome, int exitCode)>;

    static QString programName() { return QStringLiteral("xdg-email"); }
    // --attach <file> --subject <subject> [<address>]
    static QStringList arguments(const Message &message);

    // Starts xdg-email and goes on at once; `done` is called from the event
    // loop once it has ended, or before compose() returns when it could not
    // start. `context` going away first drops the call.
    static void compose(const Message &message, QObject *context, Done done);
};
