// The baselines for the start-up measurement: the least a Qt Widgets program
// with a menu bar does before its first frame. By default it has the main
// window's size and menus, and nothing else: no fonts of its own, no pictures,
// no other windows. With --label it is smaller still: one label and two empty
// menus in a window of the same size.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const bool labelOnly = QApplication::arguments().contains(QStringLiteral("--label"));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    QMenu *options = window.menuBar()->addMenu(QStringLiteral("&Options"));
    QMenu *help = window.menuBar()->addMenu(QStringLiteral("&Help"));
    if (labelOnly) {
        window.setCentralWidget(new QLabel(QStringLiteral("Personal Yantra")));
    } else {
        options->addAction(QStringLiteral("&Personal Yantra"));
        options->addAction(QStringLiteral("&Composite Yantra"));
        options->addAction(QStringLiteral("&Save as PDF..."))
            ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
        options->addAction(QStringLiteral("&Exit"));
        help->addAction(QStringLiteral("H&elp"));
        help->addAction(QStringLiteral("&About"));
        window.setCentralWidget(new QWidget);
    }
    // The same client area as the program's main window.
    window.resize(478, 326 + window.menuBar()->sizeHint().height());
    window.show();

    return application.exec();
}
