#include "StreamInput.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// How long a read waits for data before it looks at the cancel flag again.
constexpr int WaitStepMs = 100;

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

StreamInput::StreamInput(const QString &fileName, const std::atomic<bool> *cancelled)
    : m_fileName(fileName), m_cancelled(cancelled)
{
}

StreamInput::~StreamInput()
{
    close();
}

bool StreamInput::open(OpenMode mode)
{
    if ((mode & QIODevice::ReadWrite) != QIODevice::ReadOnly)
        return false;
    // Without O_NONBLOCK, opening a pipe waits until something opens it to
    // write; with it, a read with nothing there yet returns at once, and
    // readData() waits in poll() instead.
    m_fd = ::open(QFile::encodeName(m_fileName).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (m_fd < 0) {
        setErrorString(systemReason(errno));
        return false;
    }
    struct stat status {};
    if (::fstat(m_fd, &status) == 0 && S_ISREG(status.st_mode))
        m_totalBytes = status.st_size;
    m_bytesRead = 0;
    return QIODevice::open(mode | QIODevice::Unbuffered);
}

void StreamInput::close()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    QIODevice::close();
}

qint64 StreamInput::readData(char *data, qint64 maxSize)
{
    for (;;) {
        if (m_cancelled && m_cancelled->load()) {
            setErrorString(QCoreApplication::translate("StreamInput", "Cancelled"));
            return -1;
        }
        pollfd ready{m_fd, POLLIN, 0};
        const int polled = ::poll(&ready, 1, WaitStepMs);
        if (polled < 0 && errno != EINTR) {
            setErrorString(systemReason(errno));
            return -1;
        }
        if (polled <= 0)
            continue;
        // A pipe whose writer has gone reports POLLHUP; the read then gives
        // what is left, and 0 at its end.
        const ssize_t got = ::read(m_fd, data, size_t(maxSize));
        if (got >= 0) {
            m_bytesRead += got;
            return got;
        }
        if (errno != EAGAIN && errno != EINTR) {
            setErrorString(systemReason(errno));
            return -1;
        }
    }
}

qint64 StreamInput::writeData(const char *, qint64)
{
    return -1;
}
