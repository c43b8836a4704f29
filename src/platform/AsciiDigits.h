#pragma once

#include <QString>

class QLineEdit;

// Decimal digits of any script (Unicode category Nd: Devanagari १२,
// Arabic-Indic ١٢, full-width １２, ...) as the ASCII digits of the same
// value; every other character as it is. The date boxes, box 4's number and
// the command line's dates read digits through this, so "१२" is "12"
// everywhere and the rules for anything else stay as they are.
QString asciiDigits(const QString &text);

// Makes an edit box turn such digits into ASCII ones as they are typed or
// pasted, keeping the cursor where it was; any other text is left to the
// check that reads the box.
void keepDigitsAscii(QLineEdit *edit);
