#pragma once

// The words for what the check of an amulet's inputs found wrong: the texts
// the main window has always shown, in the user's language. The window shows
// them in its boxes; the command line writes the same text to standard error.

#include <QString>

#include "AmuletCheck.h"

// The message as the window's box shows it (an error box's text ends in a
// full stop).
QString inputProblemText(amuletta::InputProblem problem, const QString &problemText = {});
QString inputProblemText(const amuletta::AmuletCheck &check);

// A text that did not convert is an error that ends the command, shown in the
// error box; every other problem is a plain message.
bool isErrorProblem(amuletta::InputProblem problem);

// Shows the check's problem in the box the window uses for it.
void showInputProblem(const amuletta::AmuletCheck &check);
