#pragma once

#include <QFont>

// The program's two typefaces, asked for by their classic names with the
// nearest free fonts as fallback. Sizes are character heights in pixels.
QFont sansSerifFont(int pixelSize, bool bold = false);
QFont garamondFont(int pixelSize, bool bold = false);
