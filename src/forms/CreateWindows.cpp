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
    createPrintSheet();
    createCustomisationDialog();
    createPrintingNotice();
    createAboutBox();
}

void createPrintSheet()
{
    if (!Form3)
        Form3 = new TForm3(Form1);
}

void createCustomisationDialog()
{
    if (!Form4)
        Form4 = new TForm4(Form1, Form1->document());
}

void createPrintingNotice()
{
    if (!Form5)
        Form5 = new TForm5(Form1);
}

void createAboutBox()
{
    if (!Form6)
        Form6 = new TForm6(Form1);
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
