#pragma once

// Makes the program's windows the one way the program does it: the main
// window first, then the print sheet, the customisation dialog, the printing
// notice and the about box, each owned by the main window and reachable
// through its global (Form1, Form3 ... Form6). The program, the tests and the
// benchmarks all start from here.

void createProgramWindows();

// Deletes the main window, and with it the windows it owns, and clears the
// globals.
void destroyProgramWindows();
