#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>

#include <cstdio>

#include "AfterFirstFrame.h"
#include "CreateWindows.h"
#include "Handlers.h"
#include "Unit1.h"

namespace {

// The program takes no options of its own: --help, --version, and Qt's own
// options (-platform, -style, ...), which QApplication takes out of the
// argument list before the parser sees it. A single dash starts a long
// option, so that no Qt option is read as a run of letters such as -v.
void describeOptions(QCommandLineParser &parser)
{
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Makes yantra amulets: four-by-four magic squares from a name and "
                       "birth date, or from two.\n"
                       "Qt's standard options, such as -platform and -style, are accepted too."));
    parser.addHelpOption();
    parser.addVersionOption();
}

// --help and --version are answered before the windowing system is reached,
// so they work also without a display. Exits when one of them is given.
void answerHelpOrVersion(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    describeOptions(parser);
    // Qt's own options are still in the list here: they fail this parse, and
    // the second parse, after QApplication has taken them out, reports what
    // is left. --help and --version are seen either way.
    parser.parse(arguments);
    if (!parser.isSet(QStringLiteral("help")) && !parser.isSet(QStringLiteral("version")))
        return;
    const QCoreApplication textOnly(argc, argv);
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
    parser.showHelp(0);
}

// What is left once QApplication has taken its own options. A wrong option
// gives what was wrong and the usage on standard error; --help-all, which
// lists Qt's options too, is answered here, where the GUI's options are known.
bool optionsAreRight(QCoreApplication &application)
{
    QCommandLineParser parser;
    describeOptions(parser);
    if (!parser.parse(QCoreApplication::arguments())) {
        std::fprintf(stderr, "%s\n\n%s", qPrintable(parser.errorText()),
                     qPrintable(parser.helpText()));
        return false;
    }
    parser.process(application);
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationVersion(QStringLiteral("2.0"));
    answerHelpOrVersion(argc, argv);

    QApplication application(argc, argv);
    if (!optionsAreRight(application))
        return 1;
    application.setWindowIcon(QIcon(QStringLiteral(":/icon.png")));
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.amuletta.Amuletta"));

    // The windows are made once and live until the program ends.
    createProgramWindows();

    Form1->show();
    Form1->activateWindow();
    runAfterFirstFrame(Form1, [] { runGuarded([] { Form1->restoreRememberedMode(); }); });
    const int result = application.exec();
    destroyProgramWindows();
    return result;
}
