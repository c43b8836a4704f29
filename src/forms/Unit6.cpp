#include "Unit6.h"

#include <QPixmap>

#include "Controls.h"
#include "Fonts.h"
#include "Handlers.h"

TForm6 *Form6 = nullptr;

void createAboutBox(QWidget *owner)
{
    if (!Form6)
        Form6 = new TForm6(owner);
}

// A dialog-type window owned by the main window is transient for it: the
// window manager keeps it above the program's own windows but not above other
// programs, which a stay-on-top hint would not. On X11 Qt marks a window
// transient (WM_TRANSIENT_FOR) only for dialog-like types, not plain windows.
TForm6::TForm6(QWidget *owner) : Form(owner, Qt::Dialog | Qt::FramelessWindowHint, QSize(228, 160))
{
    Panel1 = new BevelPanel(3, this);
    Panel1->setGeometry(2, 3, 223, 155);

    Image1 = new Image(Panel1);
    Image1->setGeometry(8, 5, 203, 116);

    // The project has no public address to give: the line names the
    // program, its version and its licence, centred under the picture.
    Label1 = makeLabel(Panel1, QRect(4, 120, 215, 18), tr("Amuletta 2.0, MIT licence"));
    Label1->setFont(sansSerifFont(13));

    // The box has no caption bar and nothing to focus, so keys close it.
    behaviour()->setClosesByKeys(true);
    setAccessibleName(tr("About Amuletta"));
    Image1->setAccessibleName(QStringLiteral("Amuletta 2.0"));
    Image1->setAccessibleDescription(
        tr("The name Amuletta 2.0 over a four-by-four square with its diagonals in gold, and "
           "the words Yantra amulets, by the Amuletta developers"));

    connectHandler(Panel1, &BevelPanel::clicked, this, &TForm6::Panel1Click);
    connectHandler(Image1, &Image::clicked, this, &TForm6::Image1Click);
}

void TForm6::showEvent(QShowEvent *event)
{
    if (Image1->picture().isNull())
        Image1->setPicture(builtInPicture(PicturePath, "bmp"));
    Form::showEvent(event);
}

void TForm6::Panel1Click()
{
    hide();
}

void TForm6::Image1Click()
{
    hide();
}
