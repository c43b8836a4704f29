#pragma once

// Makes the program's windows the one way the program does it: the main
// window first, then the print sheet, the customisation dialog, the printing
// notice and the about box, each owned by the main window and reachable
// through its global (Form1, Form3 ... Form6). The program, the tests and the
// benchmarks all start from here.

// The main window and the windows it owns, all at once.
void createProgramWindows();

// The main window alone. The program shows it and makes the owned windows
// after its first frame, which none of them takes part in.
void createMainWindow();

// The owned windows not made yet. Each command that needs one makes it first
// (createPrintSheet() and the others, beside each window's class), so a
// command given before the owned windows are made finds its window all the
// same.
void createOwnedWindows();

// Deletes the main window, and with it the windows it owns, and clears the
// globals.
void destroyProgramWindows();
