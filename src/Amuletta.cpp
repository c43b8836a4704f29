#include <QApplication>
#include <QIcon>

#include "CreateWindows.h"
#include "Unit1.h"

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    application.setWindowIcon(QIcon(QStringLiteral(":/icon.png")));
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.amuletta.Amuletta"));

    // The windows are made once and live until the program ends.
    createProgramWindows();

    Form1->show();
    Form1->activateWindow();
    const int result = application.exec();
    destroyProgramWindows();
    return result;
}
