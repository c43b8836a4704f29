#pragma once

// The customisation dialog. Clicking box 4 on the main window (or F2 there)
// opens it with the main window's title copied into its title box; the user
// types a number of their own for box 4 and presses Insert. The dialog then
// retitles the main window and recomputes the square around the new box 4
// (offset step 1, boxes 1 to 3 kept as shown), writing straight into the main
// window it was made for, which also owns it. Cancel, or Esc, leaves
// everything as it was. It keeps no state beyond its two edit boxes, and
// closing it only hides it.

#include <QLineEdit>
#include <QPushButton>

#include "BevelPanel.h"
#include "Form.h"
#include "Label.h"

class TForm1;

class TForm4 : public Form {
    Q_OBJECT

public:
    explicit TForm4(TForm1 &main);

    BevelPanel *Panel1 = nullptr;
    Label *Label2 = nullptr;        // "Text:"
    QLineEdit *Edit2 = nullptr;     // the title
    Label *Label1 = nullptr;        // "Costumize box 4:"
    QLineEdit *Edit1 = nullptr;     // the number for box 4
    QPushButton *Button1 = nullptr; // Insert
    QPushButton *Button2 = nullptr; // Cancel

    void Button1Click();
    void Button2Click();

    // The number box's length, which the command line's --box4 keeps too.
    static constexpr int MaximumBox4Length = 2;

private:
    static constexpr int MaximumTitleLength = 100;

    TForm1 &m_main;
};

extern TForm4 *Form4;
