#pragma once

// The customisation dialog. Clicking box 4 on the main window (or F2 there)
// opens it with the amulet's title copied into its title box; the user types
// a number of their own for box 4 and presses Insert. The dialog then hands
// both to the amulet document it was made for, which retitles the amulet and
// recomputes the square around the new box 4 (offset step 1, boxes 1 to 3
// kept as shown); the main window shows the result and owns the dialog.
// Cancel, or Esc, leaves everything as it was. It keeps no state beyond its two edit boxes, and
// closing it only hides it.

#include <QLineEdit>
#include <QPushButton>

#include "BevelPanel.h"
#include "Form.h"
#include "Label.h"

class AmuletDocument;

class TForm4 : public Form {
    Q_OBJECT

public:
    TForm4(QWidget *main, AmuletDocument &document);

    BevelPanel *Panel1 = nullptr;
    Label *Label2 = nullptr;        // "Text:"
    QLineEdit *Edit2 = nullptr;     // the title
    Label *Label1 = nullptr;        // "Costumize box 4:"
    QLineEdit *Edit1 = nullptr;     // the number for box 4
    QPushButton *Button1 = nullptr; // Insert
    QPushButton *Button2 = nullptr; // Cancel

    void Button1Click();
    void Button2Click();

private:
    static constexpr int MaximumTitleLength = 100;

    AmuletDocument &m_document;
};

extern TForm4 *Form4;
// Makes Form4 for the main window's document, unless it is made already.
void createCustomisationDialog(QWidget *owner, AmuletDocument &document);
