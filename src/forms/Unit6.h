#pragma once

// The about box: the program's picture and a contact line on a panel, in a
// window without border or caption bar. The main window's About command shows
// it; a click on the picture or the panel, or Esc, Enter or Space, hides it
// again. It is made hidden at start-up and lives until the program ends; its
// picture is read from the program's resources the first time it is shown, so
// start-up does not pay for it.

#include "BevelPanel.h"
#include "Form.h"
#include "Image.h"
#include "Label.h"

class TForm6 : public Form {
    Q_OBJECT

public:
    explicit TForm6(QWidget *owner);

    static inline const QString PicturePath = QStringLiteral(":/about.bmp");

    BevelPanel *Panel1 = nullptr;
    Image *Image1 = nullptr;
    Label *Label1 = nullptr; // the program, its version and its licence

    void Panel1Click();
    void Image1Click();

protected:
    void showEvent(QShowEvent *event) override;
};

extern TForm6 *Form6;
// Makes Form6, owned by the main window, unless it is made already.
void createAboutBox(QWidget *owner);
