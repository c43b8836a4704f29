// Imports a large client book export through the Clients window, as a user
// would, and says on standard output what it cost: ImportProbe <rows>
// [taken]. Every row is one the import refuses (31 April), or with "taken"
// one it adds. While the import runs a
// timer in the window's thread keeps ticking if the window answers, until
// the report box is made; the peak
// resident size comes from /proc/self/status. Output, one "key: value" a line:
// ticks (timer ticks while the import ran and no box was up), longest-gap-ms,
// peak-rss-kib-before, peak-rss-kib, import-ms, box (the report's text, its
// line breaks as " | ").
#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

#include "BookCsv.h"
#include "ClientsWindow.h"
#include "MadeEntry.h"
#include "ProgramWindows.h"

namespace {

qint64 peakResidentKib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

bool writeRows(const QString &fileName, int rows, bool taken)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (taken) {
        // A thousand at a time, so that making the file does not set the
        // peak; each record after the first thousand's header.
        for (int first = 0; first < rows; first += 1000) {
            QList<BookEntry> entries;
            for (int i = first; i < qMin(rows, first + 1000); ++i) {
                entries << madeEntry(QStringLiteral("Client %1").arg(i));
                entries.last().madeAt = entries.last().madeAt.addMSecs(i);
            }
            QBuffer records;
            records.open(QIODevice::WriteOnly);
            BookCsv::write(records, entries);
            const QByteArray bytes = records.data();
            file.write(first == 0 ? bytes : bytes.mid(bytes.indexOf('\n') + 1));
        }
        return file.flush();
    }
    file.write(BookCsv::header().join(QLatin1Char(',')).toUtf8() + "\r\n");
    for (int i = 0; i < rows; ++i) {
        file.write(QStringLiteral("Client %1,31/4/1975,,,,Personal Yantra,"
                                  "2026-03-14T15:09:26.535Z,printed,Office printer,personal,"
                                  "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16,2,"
                                  "\"Client %1, Personal Yantra\",\r\n")
                       .arg(i)
                       .toUtf8());
    }
    return file.flush();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const int rows = QCoreApplication::arguments().value(1).toInt();
    QTemporaryDir folder;
    if (rows <= 0 || !folder.isValid())
        return 2;
    qputenv("XDG_DATA_HOME", folder.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", folder.filePath(QStringLiteral("config")).toUtf8());
    const QString csv = folder.filePath(QStringLiteral("clients.csv"));
    const bool taken = QCoreApplication::arguments().value(2) == QLatin1String("taken");
    if (!writeRows(csv, rows, taken))
        return 2;

    createWindows();
    Form1->show();
    Form1->Clients1Click();
    ClientsWindow *clients = Form1->clientsWindow();
    clients->setImportDialog([csv](const QString &) { return csv; });

    // The report box is read and closed; any other box ends the probe.
    QStringList boxes;
    QTimer answer;
    answer.setInterval(5);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        boxes << box->text();
        box->defaultButton()->click();
    });
    answer.start();

    bool importing = false;
    qint64 ticks = 0;
    qint64 longestGap = 0;
    QElapsedTimer sinceTick;
    QTimer heartbeat;
    heartbeat.setInterval(10);
    QObject::connect(&heartbeat, &QTimer::timeout, [&] {
        const QWidgetList windows = QApplication::topLevelWidgets();
        const bool boxMade = std::any_of(windows.begin(), windows.end(), [](QWidget *window) {
            return qobject_cast<QMessageBox *>(window) != nullptr;
        });
        if (!importing || boxMade) {
            sinceTick.invalidate();
            return;
        }
        if (sinceTick.isValid())
            longestGap = qMax(longestGap, sinceTick.elapsed());
        sinceTick.start();
        ++ticks;
    });
    heartbeat.start();

    const qint64 before = peakResidentKib();
    QElapsedTimer took;
    took.start();
    importing = true;
    clients->importButton->click();
    importing = false;
    const qint64 importMs = took.elapsed();

    std::printf("ticks: %lld\nlongest-gap-ms: %lld\npeak-rss-kib-before: %lld\n"
                "peak-rss-kib: %lld\nimport-ms: %lld\nboxes: %lld\n",
                static_cast<long long>(ticks), static_cast<long long>(longestGap),
                static_cast<long long>(before), static_cast<long long>(peakResidentKib()),
                static_cast<long long>(importMs), static_cast<long long>(boxes.size()));
    for (const QString &box : boxes)
        std::printf("box: %s\n",
                    qPrintable(QString(box).replace(QLatin1Char('\n'), QStringLiteral(" | "))));
    destroyWindows();
    return 0;
}
