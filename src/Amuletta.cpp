#include <QApplication>
#include <QIcon>

#include "Unit1.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    application.setWindowIcon(QIcon(QStringLiteral(":/icon.png")));
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.amuletta.Amuletta"));

    // The windows are made once, in this order, and live until the program ends.
    Form1 = new TForm1;
    Form3 = new TForm3(Form1);
    Form4 = new TForm4(*Form1);
    Form5 = new TForm5(Form1);
    Form6 = new TForm6(Form1);

    Form1->show();
    Form1->activateWindow();
    const int result = application.exec();
    delete Form1;
    return result;
}
