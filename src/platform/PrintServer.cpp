/*
 * Finds print destinations and hands jobs to them through libcups functions looked up at run time.
 * Both kinds of question take one path: cups() gives the function table or null, askWithin() runs
 * a lambda in a worker thread, and the lambda opens a Connection, talks to the server and returns
 * a plain value. Of the Destination found first, submit() later reads only the uri and, without
 * one, the name. The lambdas own copies of their input because a worker can outlive the call that
 * started it.
 */
#include "PrintServer.h"

#include <QEventLoop>
#include <QLibrary>
#include <QPageSize>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <cerrno>
#include <memory>
#include <mutex>

namespace {

// The parts of libcups' interface used here, as its headers declare them
// (its ABI has been stable since CUPS 1.2).
struct http_t;
struct cups_dinfo_t;
struct ipp_attribute_t;
struct ipp_t;
// libcups fills this struct and the next two and the code here reads them directly, so the order
// and types of their fields, unread ones too, have to match the library's.
struct cups_option_t {
    char *name;
    char *value;
};
// `options` holds `num_options` name and value pairs; `instance` is null for a plain queue.
struct cups_dest_t {
    char *name;
    char *instance;
    int is_default;
    int num_options;
    cups_option_t *options;
};
// Written by libcups into memory the caller provides, so a smaller struct would be overrun. The
// bottom margin comes first, unlike in QMarginsF.
struct cups_size_t {
    char media[128];
    int width, length, bottom, left, right, top; // hundredths of a millimetre
};
using http_timeout_cb_t = int (*)(http_t *, void *);

constexpr int IppStatusErrorServiceUnavailable = 0x0502;
// Statuses up to this one are successes (successful-ok-conflicting-attributes).
constexpr int IppStatusLastSuccess = 0x0002;
constexpr int IppOpPrintJob = 0x0002;
constexpr int IppTagOperation = 0x01;
constexpr int IppTagJob = 0x02;
constexpr int IppTagName = 0x42;
constexpr int IppTagKeyword = 0x44;
constexpr int IppTagUri = 0x45;
constexpr int IppTagMimeType = 0x49;
constexpr int IppTagInteger = 0x21;
constexpr int CupsMediaFlagsDefault = 0;
// IPP printer-state: 3 idle, 4 processing, 5 stopped.
constexpr char PrinterStateStopped[] = "5";

// Lookup goes by name alone, so a wrong signature shows up only as a broken call. A new function
// needs a pointer here, a term in complete() and a resolve() line in cups().
struct Cups {
    http_t *(*httpConnect2)(const char *host, int port, void *addrlist, int family, int encryption,
                            int blocking, int msec, int *cancel) = nullptr;
    void (*httpClose)(http_t *) = nullptr;
    void (*httpSetTimeout)(http_t *, double timeout, http_timeout_cb_t cb,
                           void *userData) = nullptr;
    int (*httpError)(http_t *) = nullptr;
    const char *(*cupsServer)() = nullptr;
    int (*ippPort)() = nullptr;
    int (*cupsEncryption)() = nullptr;
    cups_dest_t *(*cupsGetNamedDest)(http_t *, const char *name, const char *instance) = nullptr;
    void (*cupsFreeDests)(int count, cups_dest_t *dests) = nullptr;
    const char *(*cupsGetOption)(const char *name, int count, cups_option_t *options) = nullptr;
    cups_dinfo_t *(*cupsCopyDestInfo)(http_t *, cups_dest_t *) = nullptr;
    void (*cupsFreeDestInfo)(cups_dinfo_t *) = nullptr;
    ipp_attribute_t *(*cupsFindDestDefault)(http_t *, cups_dest_t *, cups_dinfo_t *,
                                            const char *option) = nullptr;
    const char *(*ippGetString)(ipp_attribute_t *, int element, const char **language) = nullptr;
    int (*cupsGetDestMediaByName)(http_t *, cups_dest_t *, cups_dinfo_t *, const char *media,
                                  unsigned flags, cups_size_t *size) = nullptr;
    ipp_t *(*ippNewRequest)(int operation) = nullptr;
    ipp_attribute_t *(*ippAddString)(ipp_t *, int group, int valueTag, const char *name,
                                     const char *language, const char *value) = nullptr;
    ipp_attribute_t *(*ippAddInteger)(ipp_t *, int group, int valueTag, const char *name,
                                      int value) = nullptr;
    void (*ippDelete)(ipp_t *) = nullptr;
    ipp_t *(*cupsDoFileRequest)(http_t *, ipp_t *request, const char *resource,
                                const char *file) = nullptr;
    const char *(*cupsUser)() = nullptr;
    int (*cupsLastError)() = nullptr;
    const char *(*cupsLastErrorString)() = nullptr;

    // All or nothing: callers test the table once and then use its pointers without a check.
    bool complete() const
    {
        return httpConnect2 && httpClose && httpSetTimeout && httpError && cupsServer && ippPort &&
               cupsEncryption && cupsGetNamedDest && cupsFreeDests && cupsGetOption &&
               cupsCopyDestInfo && cupsFreeDestInfo && cupsFindDestDefault && ippGetString &&
               cupsGetDestMediaByName && ippNewRequest && ippAddString && ippAddInteger &&
               ippDelete && cupsDoFileRequest && cupsUser && cupsLastError && cupsLastErrorString;
    }
};

template <typename Function> void resolve(QLibrary &library, Function &function, const char *name)
{
    function = reinterpret_cast<Function>(library.resolve(name));
}

// Null when libcups is not installed.
const Cups *cups()
{
    // Runs once, even with several threads asking at the same time, and the outcome is kept: after
    // a failed lookup libcups is not tried again until the program restarts.
    static const Cups *const loaded = [] {
        static QLibrary library(QStringLiteral("cups"), 2);
        static Cups functions;
        resolve(library, functions.httpConnect2, "httpConnect2");
        resolve(library, functions.httpClose, "httpClose");
        resolve(library, functions.httpSetTimeout, "httpSetTimeout");
        resolve(library, functions.httpError, "httpError");
        resolve(library, functions.cupsServer, "cupsServer");
        resolve(library, functions.ippPort, "ippPort");
        resolve(library, functions.cupsEncryption, "cupsEncryption");
        resolve(library, functions.cupsGetNamedDest, "cupsGetNamedDest");
        resolve(library, functions.cupsFreeDests, "cupsFreeDests");
        resolve(library, functions.cupsGetOption, "cupsGetOption");
        resolve(library, functions.cupsCopyDestInfo, "cupsCopyDestInfo");
        resolve(library, functions.cupsFreeDestInfo, "cupsFreeDestInfo");
        resolve(library, functions.cupsFindDestDefault, "cupsFindDestDefault");
        resolve(library, functions.ippGetString, "ippGetString");
        resolve(library, functions.cupsGetDestMediaByName, "cupsGetDestMediaByName");
        resolve(library, functions.ippNewRequest, "ippNewRequest");
        resolve(library, functions.ippAddString, "ippAddString");
        resolve(library, functions.ippAddInteger, "ippAddInteger");
        resolve(library, functions.ippDelete, "ippDelete");
        resolve(library, functions.cupsDoFileRequest, "cupsDoFileRequest");
        resolve(library, functions.cupsUser, "cupsUser");
        resolve(library, functions.cupsLastError, "cupsLastError");
        resolve(library, functions.cupsLastErrorString, "cupsLastErrorString");
        return functions.complete() ? &functions : nullptr;
    }();
    return loaded;
}

// A timeout callback that gives up at the first expiry.
int giveUp(http_t *, void *)
{
    return 0;
}

// One connection to the server, closed when it goes out of scope; every wait
// on it ends after `waitMs` less a margin for the caller's own wait.
class Connection {
public:
    Connection(const Cups &cups, int waitMs) : m_cups(cups)
    {
        // The larger of the two keeps short waits usable: 5000 gives 4000, while 1500 gives 750
        // instead of 500. The margin lets the worker report its own result before the caller's
        // wait ends.
        const int libcupsWaitMs = qMax(waitMs - 1000, waitMs / 2);
        m_http = cups.httpConnect2(cups.cupsServer(), cups.ippPort(), nullptr, 0 /* any family */,
                                   cups.cupsEncryption(), 1, libcupsWaitMs, nullptr);
        // The limit is in seconds here (4000 ms become 4.0) and holds for each wait on its own,
        // not for their sum.
        if (m_http)
            cups.httpSetTimeout(m_http, libcupsWaitMs / 1000.0, giveUp, nullptr);
    }
    ~Connection()
    {
        if (m_http)
            m_cups.httpClose(m_http);
    }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    http_t *http() const { return m_http; }
    // False without a connection too, so callers look at http() first to tell a server that is not
    // there from a silent one.
    bool timedOut() const { return m_http && m_cups.httpError(m_http) == ETIMEDOUT; }

private:
    const Cups &m_cups;
    http_t *m_http = nullptr;
};

// Runs `work` in a worker thread and waits for it at most `waitMs` in a local
// event loop that paints but keeps user input for later. Nothing when the
// wait ran out; the worker then finishes on its own and deletes itself.
template <typename Result> std::optional<Result> askWithin(int waitMs, std::function<Result()> work)
{
    // Owned jointly by the caller and the worker: when the caller has given up, the late result
    // still lands in live memory.
    struct Shared {
        std::mutex mutex;
        std::optional<Result> result;
    };
    const auto shared = std::make_shared<Shared>();
    QThread *worker = QThread::create([shared, work = std::move(work)] {
        Result result = work();
        const std::lock_guard lock(shared->mutex);
        shared->result = std::move(result);
    });
    QObject::connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    QEventLoop loop;
    // The signal comes from the worker's thread and reaches the loop as a queued event, so a
    // worker that ends before exec() begins still ends the wait.
    QObject::connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(waitMs, &loop, &QEventLoop::quit);
    worker->start();
    // Timers and queued calls are still delivered in here, so other code of the caller's thread
    // can run before this returns.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    const std::lock_guard lock(shared->mutex);
    return shared->result;
}

// libcups counts in hundredths: 21000 by 29700 becomes 210 by 297 mm, a margin of 635 becomes
// 6.35. The fuzzy match lets a slightly different size count as the standard one.
QPageLayout pageOf(const cups_size_t &size)
{
    const auto mm = [](int hundredths) { return hundredths / 100.0; };
    const QPageSize paper(QSizeF(mm(size.width), mm(size.length)), QPageSize::Millimeter, QString(),
                          QPageSize::FuzzyMatch);
    return QPageLayout(paper, QPageLayout::Portrait,
                       QMarginsF(mm(size.left), mm(size.top), mm(size.right), mm(size.bottom)),
                       QPageLayout::Millimeter);
}

} // namespace

// The empty name turns into null queue and instance pointers, with which libcups looks up the
// default.
PrintServer::Destination PrintServer::defaultDestination(int waitMs)
{
    return namedDestination(QString(), waitMs);
}

// An empty name asks for the default destination.
PrintServer::Destination PrintServer::namedDestination(const QString &name, int waitMs)
{
    const Cups *library = cups();
    if (!library)
        return {};
    // "queue/instance", as lp takes it.
    const QByteArray queue = name.section(u'/', 0, 0).toUtf8();
    // Everything after the first slash: "office/draft" gives "office" and "draft", a plain
    // "office" an empty instance.
    const QByteArray instance = name.section(u'/', 1).toUtf8();
    const std::optional<Destination> answer = askWithin<Destination>(waitMs, [library, waitMs,
                                                                              queue, instance] {
        const Cups &cups = *library;
        Destination destination;
        const Connection connection(cups, waitMs);
        if (!connection.http())
            return destination;
        cups_dest_t *dest =
            cups.cupsGetNamedDest(connection.http(), queue.isEmpty() ? nullptr : queue.constData(),
                                  instance.isEmpty() ? nullptr : instance.constData());
        // The time-out is tested first because it too leaves a non-zero httpError and would pass
        // for WentAway. A service-unavailable error on an unbroken connection matches no branch
        // and keeps NotRunning.
        if (!dest) {
            // No default destination is an answer too, but only from a
            // connection that held: libcups reports one the server broke
            // off (it was killed while answering) as "not found" as well.
            // An unavailable service is a server that went away after the
            // connection.
            if (connection.timedOut())
                destination.reply = Reply::NoAnswer;
            else if (cups.httpError(connection.http()) != 0)
                destination.reply = Reply::WentAway;
            else if (cups.cupsLastError() != IppStatusErrorServiceUnavailable)
                destination.reply = Reply::Answered;
            return destination;
        }
        destination.reply = Reply::Answered;
        destination.name = QString::fromUtf8(dest->name);
        if (dest->instance)
            destination.name += u'/' + QString::fromUtf8(dest->instance);
        // An option that is not there comes back as null and makes an empty uri; submit() then
        // builds one from the name.
        destination.uri = QByteArray(
            cups.cupsGetOption("printer-uri-supported", dest->num_options, dest->options));
        const char *state = cups.cupsGetOption("printer-state", dest->num_options, dest->options);
        destination.stopped = state && qstrcmp(state, PrinterStateStopped) == 0;
        // The destination's media-default with its margins. (libcups' own
        // cupsGetDestMediaDefault() ignores it and picks Letter.)
        if (cups_dinfo_t *info = cups.cupsCopyDestInfo(connection.http(), dest)) {
            // The attribute belongs to `info` and the name to the attribute, so neither is freed
            // here and `info` has to stay until the size is read.
            ipp_attribute_t *media =
                cups.cupsFindDestDefault(connection.http(), dest, info, "media");
            const char *mediaName = media ? cups.ippGetString(media, 0, nullptr) : nullptr;
            // The page is set only if each step succeeds and both sides are positive; otherwise it
            // stays empty.
            cups_size_t size{};
            if (mediaName &&
                cups.cupsGetDestMediaByName(connection.http(), dest, info, mediaName,
                                            CupsMediaFlagsDefault, &size) &&
                size.width > 0 && size.length > 0)
                destination.page = pageOf(size);
            cups.cupsFreeDestInfo(info);
        }
        // A time-out in one of the later questions drops what was gathered, since a half-filled
        // destination would look complete.
        if (connection.timedOut())
            destination = Destination{Reply::NoAnswer, {}, {}, false, {}};
        cups.cupsFreeDests(1, dest);
        return destination;
    });
    if (!answer)
        return Destination{Reply::NoAnswer, {}, {}, false, {}};
    return *answer;
}

PrintServer::Submission PrintServer::submit(const Destination &destination, const QString &file,
                                            const QString &jobName, int waitMs)
{
    return submit(destination, file, jobName, JobOptions{}, waitMs);
}

// Sends the job and sorts the outcome into a Sent value. A uri built from the name leaves out the
// instance: "office/draft" ends in /printers/office. The request travels over the Connection to
// the server libcups picks, whatever host the uri names.
PrintServer::Submission PrintServer::submit(const Destination &destination, const QString &file,
                                            const QString &jobName, const JobOptions &options,
                                            int waitMs)
{
    const Cups *library = cups();
    if (!library)
        return {};
    // The server's own address for the queue; a local queue's otherwise.
    const QByteArray uri = !destination.uri.isEmpty()
                               ? destination.uri
                               : "ipp://localhost/printers/" +
                                     QUrl::toPercentEncoding(destination.name.section(u'/', 0, 0));
    // The resource is the uri's path, left percent-encoded for the HTTP request: a queue "front
    // desk" gives /printers/front%20desk. The file's path is in the local encoding, the title in
    // UTF-8.
    const std::optional<Submission> answer = askWithin<Submission>(
        waitMs, [library, waitMs, uri, options,
                 resource = QUrl::fromEncoded(uri).path(QUrl::FullyEncoded).toUtf8(),
                 path = file.toLocal8Bit(), title = jobName.toUtf8()] {
            const Cups &cups = *library;
            const Connection connection(cups, waitMs);
            if (!connection.http())
                return Submission{};
            // One request carries the job and its document: the destination
            // was asked for a moment ago and needs no second look.
            ipp_t *request = cups.ippNewRequest(IppOpPrintJob);
            // The operation attributes come before the job's, as IPP orders its groups;
            // printer-uri leads them, right after the charset and language that ippNewRequest()
            // puts in.
            cups.ippAddString(request, IppTagOperation, IppTagUri, "printer-uri", nullptr,
                              uri.constData());
            cups.ippAddString(request, IppTagOperation, IppTagName, "requesting-user-name", nullptr,
                              cups.cupsUser());
            cups.ippAddString(request, IppTagOperation, IppTagName, "job-name", nullptr,
                              title.constData());
            cups.ippAddString(request, IppTagOperation, IppTagMimeType, "document-format", nullptr,
                              "application/pdf");
            // The page is already laid out for the destination's paper and
            // printable area: CUPS would otherwise shrink it to fit that area.
            cups.ippAddString(request, IppTagJob, IppTagKeyword, "print-scaling", nullptr, "none");
            if (options.copies > 1)
                cups.ippAddInteger(request, IppTagJob, IppTagInteger, "copies", options.copies);
            // False leaves the attribute out, which means the queue's default and not one-sided
            // printing, just as a single copy leaves out "copies" above.
            if (options.twoSidedLongEdge)
                cups.ippAddString(request, IppTagJob, IppTagKeyword, "sides", nullptr,
                                  "two-sided-long-edge");
            // Takes the request; the answer is null when none came.
            ipp_t *response = cups.cupsDoFileRequest(connection.http(), request,
                                                     resource.constData(), path.constData());
            // Only the null test below still uses the pointer; libcups keeps the status apart from
            // the response.
            if (response)
                cups.ippDelete(response);
            // An answer can also carry an error, so its arrival is not enough: 0x0001 still counts
            // as taken, 0x0400 does not.
            if (response && cups.cupsLastError() <= IppStatusLastSuccess)
                return Submission{Sent::Taken, {}};
            if (connection.timedOut())
                return Submission{Sent::NoAnswer, {}};
            // libcups keeps its last error per thread, so status and text are read here in the
            // worker, and the text is copied.
            const QString reason = QString::fromUtf8(cups.cupsLastErrorString());
            // libcups reports a broken connection as an internal error or
            // an unavailable service, with the system's reason.
            if (cups.cupsLastError() == IppStatusErrorServiceUnavailable ||
                cups.httpError(connection.http()) != 0)
                return Submission{Sent::ServerWentAway, reason};
            return Submission{Sent::Refused, reason};
        });
    // NoAnswer leaves open whether the server has the job: the worker may still be handing it
    // over, and a second try could print it twice.
    if (!answer)
        return Submission{Sent::NoAnswer, {}};
    return *answer;
}
