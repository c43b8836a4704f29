#pragma once

#include <QString>

// Where help.doc is, as an absolute path, or empty when it is nowhere: the
// working folder first, then the installed data folder relative to the
// program, then beside the program in the build tree.
QString findHelpDocument();
