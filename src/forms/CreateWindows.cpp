/*
 * Form1 has to exist before createOwnedWindows() runs: each owned window is given Form1 as its
 * owner, and the customisation dialog is also given Form1's document.
 */
#include "CreateWindows.h"

#include "Unit1.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"

void createProgramWindows()
{
    createMainWindow();
    createOwnedWindows();
}

void createMainWindow()
{
    Form1 = new TForm1;
}

void createOwnedWindows()
{
    createPrintSheet(Form1);
    createCustomisationDialog(Form1, Form1->document());
    createPrintingNotice(Form1);
    createAboutBox(Form1);
}

void destroyProgramWindows()
{
    delete Form1;
    Form1 = nullptr;
    Form3 = nullptr;
    Form4 = nullptr;
    Form5 = nullptr;
    Form6 = nullptr;
}
