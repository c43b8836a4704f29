#pragma once

#include <QFont>

// The program's two typefaces, asked for by their classic names with the
// nearest free fonts as fallback. Sizes are character heights in pixels.
// The Garamond falls back to the program's own "Amuletta Garamond" (Bold,
// with lining figures), which is compiled in and registered only when first
// needed (loadBundledFontFor()).
QFont sansSerifFont(int pixelSize, bool bold = false);
QFont garamondFont(int pixelSize, bool bold = false);

// Registers the bundled Garamond the first time a font that may fall back to
// it is about to draw; later calls and other fonts cost a comparison.
void loadBundledFontFor(const QFont &font);
