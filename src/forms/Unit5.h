#pragma once

// The printing notice: a small borderless window that says "Printing..." at
// the centre of the screen while the Print command makes its job. The print
// sheet shows it before the job and hides it when the job is over; the user
// does nothing with it.

#include "BevelPanel.h"
#include "Form.h"

class TForm5 : public Form {
    Q_OBJECT

public:
    explicit TForm5(QWidget *owner);

    BevelPanel *Panel1 = nullptr;

    // Shows the notice and paints it at once: the job that follows keeps the
    // event loop waiting, so a later paint would come too late.
    void showNow();
};

extern TForm5 *Form5;
// Makes Form5, owned by the main window, unless it is made already.
void createPrintingNotice(QWidget *owner);
