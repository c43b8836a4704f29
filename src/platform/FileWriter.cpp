#include "FileWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace {

// The device handed to the writer: it passes every write straight on to the
// unbuffered file and keeps the system's reason for the first one
// that fails, since writers such as QPdfWriter ignore what write() returns and
// the file device's own error text loses errno ("Unknown error").
class CheckedDevice : public QIODevice {
public:
    explicit CheckedDevice(QFileDevice &file) : m_file(file) {}

    bool failed() const { return !m_reason.isEmpty(); }
    const QString &reason() const { return m_reason; }
    void fail(const QString &reason)
    {
        if (m_reason.isEmpty())
            m_reason = reason.isEmpty() ? QCoreApplication::translate("FileWriter", "Unknown error")
                                        : reason;
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        if (failed())
            return -1;
        errno = 0;
        const qint64 written = m_file.write(data, size);
        if (written == size)
            return written;
        fail(errno != 0 ? QString::fromLocal8Bit(std::strerror(errno)) : m_file.errorString());
        return -1;
    }

private:
    QFileDevice &m_file;
    QString m_reason;
};

[[noreturn]] void cannotWrite(const QString &fileName, const QString &reason)
{
    throw FileWriteError(QCoreApplication::translate("FileWriter", "Cannot write %1: %2")
                             .arg(QDir::toNativeSeparators(fileName), reason)
                             .toStdString());
}

} // namespace

void writeFileWhole(const QString &fileName, const std::function<void(QIODevice &file)> &write,
                    FileReaders readers)
{
    QSaveFile file(fileName);
    // Unbuffered, so a failing write reports its errno at once instead of at
    // a flush that commit() would not check.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        cannotWrite(fileName, file.errorString());
    // Set on the temporary file before its first byte.
    if (readers == FileReaders::OwnerOnly &&
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        const QString reason = file.errorString();
        file.cancelWriting();
        cannotWrite(fileName, reason);
    }
    CheckedDevice device(file);
    device.open(QIODevice::WriteOnly);
    try {
        write(device);
    } catch (...) {
        file.cancelWriting();
        if (device.failed())
            cannotWrite(fileName, device.reason());
        throw;
    }
    if (!device.failed() && !file.flush())
        device.fail(file.errorString());
    // The bytes reach the disk before the rename makes them the file, so a
    // crash or a full disk found late cannot leave a short file in its place.
    if (!device.failed() && ::fsync(file.handle()) != 0)
        device.fail(QString::fromLocal8Bit(std::strerror(errno)));
    if (device.failed()) {
        file.cancelWriting();
        cannotWrite(fileName, device.reason());
    }
    if (!file.commit())
        cannotWrite(fileName, file.errorString());
}

void writeSpoolFile(const QString &fileName, const std::function<void(QIODevice &file)> &write,
                    const QString &shownName)
{
    const QString &shown = shownName.isEmpty() ? fileName : shownName;
    QFile file(fileName);
    // A new file only: one that is there already is not this job's.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered,
                   QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        cannotWrite(shown, file.errorString());
    const auto removeFile = [&file] {
        file.close();
        file.remove();
    };
    CheckedDevice device(file);
    device.open(QIODevice::WriteOnly);
    try {
        write(device);
    } catch (...) {
        removeFile();
        if (device.failed())
            cannotWrite(shown, device.reason());
        throw;
    }
    if (!device.failed() && !file.flush())
        device.fail(file.errorString());
    file.close();
    if (!device.failed() && file.error() != QFileDevice::NoError)
        device.fail(file.errorString());
    if (device.failed()) {
        file.remove();
        cannotWrite(shown, device.reason());
    }
}
