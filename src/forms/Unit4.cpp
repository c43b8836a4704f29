#include "Unit4.h"

#include "AmuletDocument.h"
#include "AsciiDigits.h"
#include "Controls.h"
#include "Handlers.h"
#include "InputProblemText.h"
#include "MessageBoxes.h"

TForm4 *Form4 = nullptr;

void createCustomisationDialog(QWidget *owner, AmuletDocument &document)
{
    if (!Form4)
        Form4 = new TForm4(owner, document);
}

TForm4::TForm4(QWidget *main, AmuletDocument &document)
    : Form(main,
           Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint,
           QSize(209, 174)),
      m_document(document)
{
    setWindowTitle(tr("Costumize..."));

    Panel1 = new BevelPanel(3, this);
    Panel1->setGeometry(4, 4, 201, 166);
    Label2 = makeCaption(Panel1, {59, 13}, tr("Text:"));
    Edit2 = makeEdit(Panel1, {47, 32, 121, 21}, MaximumTitleLength);
    Label1 = makeCaption(Panel1, {60, 65}, tr("Costumize box 4:"));
    Edit1 = makeEdit(Panel1, {88, 87, 21, 21}, AmuletDocument::MaximumBox4Length);
    keepDigitsAscii(Edit1);
    Button1 = makeButton(Panel1, {16, 126, 75, 25}, tr("Insert"));
    Button2 = makeButton(Panel1, {108, 126, 75, 25}, tr("Cancel"));
    behaviour()->setDefaultButton(Button1);
    behaviour()->setCancelButton(Button2);
    Edit2->setAccessibleName(tr("Text"));
    Edit2->setAccessibleDescription(tr("The title above the square"));
    Edit1->setAccessibleName(tr("Costumize box 4"));
    Edit1->setAccessibleDescription(tr("A number of your own for box 4"));

    // The number box comes first although the title box stands above it.
    setTabOrder(Edit1, Button1);
    setTabOrder(Button1, Button2);
    setTabOrder(Button2, Edit2);
    Edit1->setFocus();

    connectHandler(Button1, &QPushButton::clicked, this, &TForm4::Button1Click);
    connectHandler(Button2, &QPushButton::clicked, this, &TForm4::Button2Click);
}

// Insert. The document converts the whole square before it writes anything,
// so a box that does not convert leaves the amulet as it was and the dialog
// open for the user to correct the number.
void TForm4::Button1Click()
{
    const amuletta::AmuletCheck check = m_document.insert(Edit2->text(), Edit1->text());
    if (!check.ok()) {
        showInputProblem(check);
        return;
    }
    close();
}

void TForm4::Button2Click()
{
    close();
}
