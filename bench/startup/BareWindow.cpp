// The baseline for the start-up measurement: the least a Qt Widgets program
// with a menu bar does before its first frame. It has the main window's size
// and menus, and nothing else: no fonts of its own, no pictures, no other windows.

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    QMenu *options = window.menuBar()->addMenu(QStringLiteral("&Options"));
    options->addAction(QStringLiteral("&Personal Yantra"));
    options->addAction(QStringLiteral("&Composite Yantra"));
    options->addAction(QStringLiteral("&Exit"));
    QMenu *help = window.menuBar()->addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("H&elp"));
    help->addAction(QStringLiteral("&About"));
    window.setCentralWidget(new QWidget);
    // The same client area as the program's main window.
    window.resize(478, 326 + window.menuBar()->sizeHint().height());
    window.show();

    return application.exec();
}
