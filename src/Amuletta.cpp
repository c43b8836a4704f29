#include <QApplication>

#include "Unit1.h"

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);

    // The windows are made once, in this order, and live until the program ends.
    Form1 = new TForm1;

    Form1->show();
    const int result = application.exec();
    delete Form1;
    return result;
}
