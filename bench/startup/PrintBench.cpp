// How long Print takes until the job is in the printing system's hands, against
// the least a Qt program can do: a QPrinter job of one blank page to the same
// default printer, and how long Save as PDF takes to write its file. Run by
// scripts/bench-startup.sh --print against a private CUPS server; one process
// prints (or saves) JOBS jobs and writes one line a job:
//
//   print_bench amuletta|blank|pdf JOBS
//
//   job=1 us=84123 handed_us=61234
//
// The first job of a process is the cold one (print support and fonts load
// then). Before each job the server is let finish the previous one, so its
// filters do not compete with the job being timed. A Print counts from
// pressing Print (the button's click) to the moment CUPS has taken the job
// (handed_us: the return of the default printer's printPages(), which the
// program's own DefaultPrinter does, timed from here), and on to the return
// of the handler (us), which then has hidden the notice and kept the amulet
// in the client book; the blank job from creating the QPrinter to the return
// of QPainter::end(), which is its hand-over (both figures); a save from the
// command (the save dialog answered at once) to the return of its handler,
// which has closed the file by then (both figures).

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QWindow>

#include <cstdio>
#include <functional>
#include <memory>

#include "DefaultPrinter.h"
#include "ModalBoxWatcher.h"
#include "ProgramWindows.h"
#include "Unit3.h"

namespace {

// The program's default printer, noting when the job it sends was taken.
class HandOverTimed : public DefaultPrinter {
public:
    explicit HandOverTimed(QElapsedTimer &job, qint64 &handedUs) : m_job(job), m_handedUs(handedUs)
    {
    }
    void printPages(const PagesDrawing &drawing) override
    {
        DefaultPrinter::printPages(drawing);
        m_handedUs = m_job.nsecsElapsed() / 1000;
    }

private:
    QElapsedTimer &m_job;
    qint64 &m_handedUs;
};

constexpr int IdleTimeoutMs = 120000;

// True once the server has no job left to process.
bool waitForIdleServer()
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < IdleTimeoutMs) {
        QProcess lpstat;
        lpstat.start(QStringLiteral("lpstat"),
                     {QStringLiteral("-W"), QStringLiteral("not-completed"), QStringLiteral("-o")});
        if (!lpstat.waitForFinished(30000) || lpstat.exitCode() != 0) {
            std::fprintf(stderr, "print_bench: lpstat failed: %s\n",
                         lpstat.readAllStandardError().constData());
            return false;
        }
        if (lpstat.readAllStandardOutput().trimmed().isEmpty())
            return true;
        QThread::msleep(50);
    }
    std::fprintf(stderr, "print_bench: the CUPS server stayed busy\n");
    return false;
}

bool waitForExposed(QWidget &window)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 10000) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        if (window.windowHandle() && window.windowHandle()->isExposed())
            return true;
    }
    return false;
}

// The program's windows, made as the program makes them, with a square to print.
bool prepareProgram()
{
    createProgramWindows();
    Form1->show();
    if (!waitForExposed(*Form1)) {
        std::fprintf(stderr, "print_bench: the main window was never shown\n");
        return false;
    }
    typePerson({"Anna Maria", "12", "5", "75"});
    Form1->Button1->click();
    if (Form1->Label19->text().isEmpty()) {
        std::fprintf(stderr, "print_bench: Calculate left the square empty\n");
        return false;
    }
    return true;
}

// Print as the user presses it; any box it shows (an error) fails the job.
bool printFromProgram()
{
    ModalBoxWatcher boxes;
    Form1->Button3->click();
    for (const QString &box : boxes.seen())
        std::fprintf(stderr, "print_bench: Print showed %s\n", qPrintable(box));
    return boxes.seen().isEmpty();
}

// Save as PDF as the user chooses it, into a fresh file each time.
bool saveFromProgram(const QString &folder)
{
    static int saved = 0;
    const QString file = QStringLiteral("%1/amulet-%2.pdf").arg(folder).arg(++saved);
    Form1->setSaveDialog([file](const QString &) { return file; });
    ModalBoxWatcher boxes;
    Form1->SaveAsPdf1->trigger();
    for (const QString &box : boxes.seen())
        std::fprintf(stderr, "print_bench: Save as PDF showed %s\n", qPrintable(box));
    return boxes.seen().isEmpty() && QFileInfo(file).size() > 0;
}

bool printBlankPage()
{
    QPrinter printer(QPrinter::HighResolution);
    // Without a usable default printer Qt would quietly write a PDF file.
    if (printer.outputFormat() != QPrinter::NativeFormat) {
        std::fprintf(stderr, "print_bench: no default printer\n");
        return false;
    }
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    return painter.end() && printer.printerState() != QPrinter::Error &&
           printer.printerState() != QPrinter::Aborted;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const QString mode = arguments.value(1);
    bool validJobs = false;
    const int jobs = arguments.value(2).toInt(&validJobs);
    if ((mode != QStringLiteral("amuletta") && mode != QStringLiteral("blank") &&
         mode != QStringLiteral("pdf")) ||
        !validJobs || jobs < 1) {
        std::fprintf(stderr, "usage: print_bench amuletta|blank|pdf JOBS\n");
        return 2;
    }

    QTemporaryDir folder;
    QElapsedTimer timer;
    qint64 handedUs = -1;
    std::function<bool()> printOnce = printBlankPage;
    if (mode == QStringLiteral("amuletta")) {
        if (!prepareProgram())
            return 1;
        Form3->setPrintTarget(std::make_unique<HandOverTimed>(timer, handedUs));
        printOnce = printFromProgram;
    } else if (mode == QStringLiteral("pdf")) {
        if (!prepareProgram() || !folder.isValid())
            return 1;
        printOnce = [&folder] { return saveFromProgram(folder.path()); };
    }

    for (int job = 1; job <= jobs; ++job) {
        if (!waitForIdleServer())
            return 1;
        handedUs = -1;
        timer.start();
        const bool printed = printOnce();
        const qint64 elapsedUs = timer.nsecsElapsed() / 1000;
        if (!printed) {
            std::fprintf(stderr, "print_bench: job %d was not printed\n", job);
            return 1;
        }
        if (mode != QStringLiteral("amuletta"))
            handedUs = elapsedUs;
        else if (handedUs < 0) {
            std::fprintf(stderr, "print_bench: job %d did not reach the printer\n", job);
            return 1;
        }
        std::printf("job=%d us=%lld handed_us=%lld\n", job, static_cast<long long>(elapsedUs),
                    static_cast<long long>(handedUs));
        std::fflush(stdout);
    }
    destroyProgramWindows();
    return 0;
}
