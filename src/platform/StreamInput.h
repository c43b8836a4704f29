#pragma once

#include <QIODevice>
#include <QString>

#include <atomic>

// A file or a named pipe read once, from start to end, as a stream: it is
// opened once and never sought. Opening does not wait for a pipe's writer,
// and a read waits for data in short steps, looking at the cancel flag
// between them, so a reader in a thread of its own can always be stopped.
// A read after the flag was set fails with the error "Cancelled".
class StreamInput : public QIODevice {
public:
    explicit StreamInput(const QString &fileName, const std::atomic<bool> *cancelled = nullptr);
    ~StreamInput() override;
    StreamInput(const StreamInput &) = delete;
    StreamInput &operator=(const StreamInput &) = delete;

    // ReadOnly only; false with errorString() set when the file cannot be opened.
    bool open(OpenMode mode) override;
    void close() override;
    bool isSequential() const override { return true; }

    // The size of a plain file, or -1 for a pipe or a device.
    qint64 totalBytes() const { return m_totalBytes; }
    // The bytes read so far.
    qint64 bytesRead() const { return m_bytesRead; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 maxSize) override;

private:
    QString m_fileName;
    const std::atomic<bool> *m_cancelled = nullptr;
    int m_fd = -1;
    qint64 m_totalBytes = -1;
    qint64 m_bytesRead = 0;
};
