#include "Unit5.h"

#include <QCoreApplication>

#include "Fonts.h"

TForm5 *Form5 = nullptr;

void createPrintingNotice(QWidget *owner)
{
    if (!Form5)
        Form5 = new TForm5(owner);
}

TForm5::TForm5(QWidget *owner) : Form(owner, Qt::Window | Qt::FramelessWindowHint, QSize(192, 53))
{
    Panel1 = new BevelPanel(0, this);
    Panel1->setGeometry(4, 8, 185, 41);
    Panel1->setFont(sansSerifFont(13, true));
    Panel1->setCaption(tr("Printing..."));
}

void TForm5::showNow()
{
    show();
    raise();
    repaint();
    // A window system may ask for its first paint only once the window is
    // mapped; let that through, but no user input.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
