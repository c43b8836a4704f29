#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <stdexcept>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "FileWriter.h"

namespace {

constexpr qsizetype LargeFileBytes = 256 * 1024;

QByteArray contentsOf(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList folderEntries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                  QDir::Name);
}

enum class Writer { Whole, Spool };

// Writes LargeFileBytes in 1 KiB pieces, as a PDF or CSV writer does, in a
// child process whose files may not grow past `limitBytes` (SIGXFSZ ignored,
// so the write fails with EFBIG as on a full disk), through writeFileWhole()
// or writeSpoolFile(). Returns what the child caught, "no error" or how it
// ended.
QString writeInLimitedChild(const QString &fileName, rlim_t limitBytes,
                            Writer writer = Writer::Whole)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return QStringLiteral("no pipe");
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{limitBytes, limitBytes};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        QByteArray caught = "no error";
        try {
            const auto write = [](QIODevice &file) {
                const QByteArray piece(1024, 'x');
                for (qsizetype written = 0; written < LargeFileBytes; written += piece.size())
                    file.write(piece);
            };
            if (writer == Writer::Spool)
                writeSpoolFile(fileName, write);
            else
                writeFileWhole(fileName, write);
        } catch (const FileWriteError &error) {
            caught = error.what();
        }
        [[maybe_unused]] const auto sent = ::write(pipeEnds[1], caught.constData(), caught.size());
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    QByteArray answer;
    char buffer[1024];
    for (ssize_t got; (got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        answer.append(buffer, got);
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status))
        return QStringLiteral("child ended by signal %1").arg(WTERMSIG(status));
    return QString::fromLocal8Bit(answer);
}

} // namespace

// Every file the program writes is whole or not there, and an older file of
// the name keeps its bytes when a new one cannot be written.
class FileWriterTest : public QObject {
    Q_OBJECT

private slots:
    void writesTheWholeFile()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("a.csv"));
        writeFileWhole(file, [](QIODevice &device) { device.write("one,two\n"); });
        writeFileWhole(file, [](QIODevice &device) { device.write("three\n"); });
        QCOMPARE(contentsOf(file), QByteArray("three\n"));
        QCOMPARE(folderEntries(folder.path()), QStringList{"a.csv"});
    }

    void fileTooLargeForTheDisk_data()
    {
        QTest::addColumn<bool>("existing");
        QTest::newRow("no file before") << false;
        QTest::newRow("over an existing file") << true;
    }

    // The limit is under the buffer size of a file device, so the last write
    // fails only when the data is flushed: the case a commit without a
    // checked flush would rename as if whole.
    void fileTooLargeForTheDisk()
    {
        QFETCH(bool, existing);
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("amulet.pdf"));
        const QByteArray earlier = "%PDF-1.4 an earlier, good file";
        if (existing) {
            QFile old(file);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write(earlier);
        }

        const QString caught = writeInLimitedChild(file, 8 * 1024);

        QCOMPARE(caught, QStringLiteral("Cannot write %1: File too large").arg(file));
        QCOMPARE(folderEntries(folder.path()),
                 existing ? QStringList{"amulet.pdf"} : QStringList());
        if (existing)
            QCOMPARE(contentsOf(file), earlier);
    }

    void unwritablePlaceGivesTheReason_data()
    {
        QTest::addColumn<QString>("relativePath");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder is a regular file") << "plain/a.pdf"
                                                  << "Not a directory";
        QTest::newRow("folder missing") << "missing/a.pdf"
                                        << "No such file or directory";
    }

    void unwritablePlaceGivesTheReason()
    {
        QFETCH(QString, relativePath);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        QFile plain(folder.filePath(QStringLiteral("plain")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        const QString file = folder.filePath(relativePath);
        QString caught;
        try {
            writeFileWhole(file, [](QIODevice &device) { device.write("x"); });
        } catch (const FileWriteError &error) {
            caught = QString::fromLocal8Bit(error.what());
        }
        QVERIFY2(caught.startsWith(QStringLiteral("Cannot write %1: ").arg(file)) &&
                     caught.contains(reason),
                 qPrintable(caught));
    }

    // A writer that gives up half-way leaves the old file and no temporary
    // one, and its own error goes on to the caller.
    void writerErrorKeepsTheOldFile()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("book.csv"));
        writeFileWhole(file, [](QIODevice &device) { device.write("kept\n"); });
        QVERIFY_THROWS_EXCEPTION(std::logic_error, writeFileWhole(file, [](QIODevice &device) {
                                     device.write("half");
                                     throw std::logic_error("the writer gave up");
                                 }));
        QCOMPARE(contentsOf(file), QByteArray("kept\n"));
        QCOMPARE(folderEntries(folder.path()), QStringList{"book.csv"});
    }

    // The page on its way to the printer holds names and birth dates: in the
    // shared temporary folder only its owner may read it.
    void spoolFileIsWholeAndTheOwnersOnly()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("spool.pdf"));
        writeSpoolFile(file, [](QIODevice &device) { device.write("%PDF-1.4 Anna"); });
        QCOMPARE(contentsOf(file), QByteArray("%PDF-1.4 Anna"));
        QCOMPARE(QFile::permissions(file) &
                     (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
                 QFile::Permissions());
    }

    // A spool file not written whole, for the disk or the writer, is not
    // left behind, and one of the name already there is not this job's.
    void spoolFileNotWrittenWholeIsRemoved()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("spool.pdf"));
        QCOMPARE(writeInLimitedChild(file, 8 * 1024, Writer::Spool),
                 QStringLiteral("Cannot write %1: File too large").arg(file));
        QCOMPARE(folderEntries(folder.path()), QStringList());

        QVERIFY_THROWS_EXCEPTION(std::logic_error, writeSpoolFile(file, [](QIODevice &device) {
                                     device.write("half");
                                     throw std::logic_error("the writer gave up");
                                 }));
        QCOMPARE(folderEntries(folder.path()), QStringList());

        writeFileWhole(file, [](QIODevice &device) { device.write("another job's"); });
        QVERIFY_THROWS_EXCEPTION(FileWriteError, writeSpoolFile(file, [](QIODevice &device) {
                                     device.write("this job's");
                                 }));
        QCOMPARE(contentsOf(file), QByteArray("another job's"));
    }
};

QTEST_GUILESS_MAIN(FileWriterTest)
#include "FileWriterTest.moc"
