#pragma once

#include <QFont>

// The program's two typefaces, asked for by their classic names with the
// nearest free fonts as fallback. Sizes are character heights in pixels.
// The Garamond falls back to the program's own "Amuletta Garamond" (Bold,
// with lining figures), which is compiled in and registered only when first
// needed (loadBundledFontFor()); Devanagari digits, which it lacks, are drawn
// in Lohit Devanagari.
QFont sansSerifFont(int pixelSize, bool bold = false);
QFont garamondFont(int pixelSize, bool bold = false);

// `font` in the program's sans-serif families, at its own size and weight:
// for menus and windows that keep the desktop's size. The desktop's own
// family may be a Devanagari face (under a Hindi desktop), which would draw
// Latin letters and signs too ("Ctrl+L") with its own, wider spacing.
QFont inProgramFamilies(QFont font);

// Registers the bundled Garamond the first time a font that may fall back to
// it is about to draw; later calls and other fonts cost a comparison.
void loadBundledFontFor(const QFont &font);
