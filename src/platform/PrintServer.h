#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QString>

#include <optional>

// The CUPS server, asked through libcups (loaded on first use, so the
// program needs no link to it). Every question runs in a worker thread while
// the caller waits in a local event loop, at most `waitMs`: the windows keep
// painting, user input waits, and a server that does not answer costs that
// long and no longer. libcups itself gives up a little earlier, so the worker
// ends too. The server is the one libcups would use: CUPS_SERVER, the user's
// and the system's client.conf, else the local one.
class PrintServer {
public:
    static constexpr int AnswerWaitMs = 5000;

    enum class Reply {
        Answered,
        NotRunning, // nothing listens where the server should be (or no libcups)
        NoAnswer,   // connected, but no answer within the wait
        WentAway,   // connected, but the connection broke before the answer
    };

    struct Destination {
        Reply reply = Reply::NotRunning;
        // Empty when the server has no default destination.
        QString name;
        // Where jobs for it go (printer-uri-supported); empty when the server
        // names none.
        QByteArray uri;
        // CUPS holds jobs for a stopped queue instead of printing them.
        bool stopped = false;
        // The default paper and its printable area, when the server names one.
        std::optional<QPageLayout> page;
    };

    // The default destination, as lp would choose it.
    static Destination defaultDestination(int waitMs = AnswerWaitMs);
    // The destination of that name (a queue or a queue/instance); an empty
    // name in the answer when the server has none of that name.
    static Destination namedDestination(const QString &name, int waitMs = AnswerWaitMs);

    enum class Sent {
        Taken,
        NotRunning,
        NoAnswer,
        ServerWentAway, // the connection broke while the job was handed over
        Refused,        // the server answered with an error (in `reason`)
    };

    struct Submission {
        Sent result = Sent::NotRunning;
        QString reason;
    };

    // What a job asks of the printer beyond its document.
    struct JobOptions {
        int copies = 1;
        // Two-sided, turned on the long edge: every second page is the back
        // of the page before.
        bool twoSidedLongEdge = false;
    };

    // Hands a print-ready file (PDF) to the destination as one job with the
    // given name, in one request (Print-Job). The file may be removed once
    // this returns.
    static Submission submit(const Destination &destination, const QString &file,
                             const QString &jobName, int waitMs = AnswerWaitMs);
    static Submission submit(const Destination &destination, const QString &file,
                             const QString &jobName, const JobOptions &options,
                             int waitMs = AnswerWaitMs);
};
