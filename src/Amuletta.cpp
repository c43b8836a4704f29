#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>

#include <cstdio>
#include <optional>

#include "AccessibleFactory.h"
#include "AfterFirstFrame.h"
#include "ColorScheme.h"
#include "CommandLine.h"
#include "CreateWindows.h"
#include "Fonts.h"
#include "Handlers.h"
#include "Image.h"
#include "ProgramStyle.h"
#include "Translations.h"
#include "Unit1.h"

namespace {

QStringList argumentList(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

void showUsageError(const QString &error, const QCommandLineParser &parser)
{
    std::fprintf(stderr, "%s\n\n%s", qPrintable(error), qPrintable(parser.helpText()));
}

// The whole command line is checked before the windowing system is reached,
// Qt's own options (-platform, -style, ...) included, so --help, --version,
// a wrong option and every job without a window need no display. Exits for
// --help and --version; false for a wrong command line.
bool readCommandLine(int argc, char *argv[], std::optional<CommandLineJob> &job)
{
    QCommandLineParser parser;
    describeOptions(parser, true);
    const bool parsed = parser.parse(argumentList(argc, argv));
    const bool help = parser.isSet(QStringLiteral("help"));
    const bool version = parser.isSet(QStringLiteral("version"));
    QString error;
    if (parsed && !help && !version) {
        job = jobFromOptions(parser, &error);
        if (error.isEmpty())
            return true;
    }

    // Only text is shown from here on: in the desktop's language, the options
    // described again once the catalogue is in, and with the program named
    // in the usage as it was started.
    const QCoreApplication textOnly(argc, argv);
    installTranslations();
    QCommandLineParser translated;
    describeOptions(translated, true);
    translated.parse(QCoreApplication::arguments());
    if (version)
        translated.showVersion();
    if (help)
        translated.showHelp(0);
    if (!parsed)
        error = translated.errorText();
    else
        jobFromOptions(translated, &error);
    showUsageError(error, translated);
    return false;
}

// What is left once QApplication has taken its own options; --help-all,
// which lists Qt's options too, is answered here, where the GUI's options
// are known.
bool optionsAreRight(QCoreApplication &application)
{
    // Nothing left after the program's name: nothing to check or answer.
    if (QCoreApplication::arguments().size() <= 1)
        return true;
    QCommandLineParser parser;
    describeOptions(parser, false);
    if (!parser.parse(QCoreApplication::arguments())) {
        showUsageError(parser.errorText(), parser);
        return false;
    }
    parser.process(application);
    return true;
}

bool platformNamed(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "-platform" || argument == "--platform" ||
            argument.startsWith("-platform=") || argument.startsWith("--platform="))
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationVersion(QStringLiteral("2.0"));
    std::optional<CommandLineJob> job;
    if (!readCommandLine(argc, argv, job))
        return ExitUsage;
    // A job shows nothing: it runs on Qt's offscreen platform, so it needs
    // neither DISPLAY nor WAYLAND_DISPLAY, unless -platform names another.
    if (job && !platformNamed(argc, argv))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication application(argc, argv);
    installTranslations();
    if (job)
        return runCommandLineJob(*job);
    if (!optionsAreRight(application))
        return ExitUsage;
    application.setWindowIcon(QIcon(builtInPicture(QStringLiteral(":/icon.png"), "png")));
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.amuletta.Amuletta"));

    // The windows are made once and live until the program ends; our own
    // controls are readable by assistive technology from the first, and the
    // style draws the one picture that would load Qt's image plugins.
    installAccessibleFactory();
    installProgramStyle();
    // A line edit lays its text out once in the application's font before it
    // takes its window's; with the windows' font in its place meanwhile, the
    // desktop's font is not loaded for that alone at start-up.
    const QFont desktopFont = QApplication::font();
    QApplication::setFont(sansSerifFont(11));
    createMainWindow();
    QApplication::setFont(desktopFont);

    Form1->show();
    Form1->activateWindow();
    // The windows the main window owns show nothing in its first frame: they
    // are made after it (a command that needs one before then makes it).
    // The desktop's light or dark scheme is asked for then too, without
    // waiting for the answer.
    runAfterFirstFrame(Form1, [] {
        runGuarded([] {
            followDesktopColorScheme();
            createOwnedWindows();
            Form1->restoreRememberedMode();
            Form1->showChosenDigits();
        });
    });
    const int result = application.exec();
    destroyProgramWindows();
    return result;
}
