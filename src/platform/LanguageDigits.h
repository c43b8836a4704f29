#pragma once

#include <QLocale>
#include <QString>

// Numbers in the digits of a language's own script: Hindi, Marathi and
// Nepali write ०१२३४५६७८९ (Devanagari). Only what is drawn for people to read
// goes through this: the boxes, "Added" and How it works on screen and in
// every print, PDF file and picture. The book, CSV files, the clipboard's
// text and everything typed or read keep ASCII digits (AsciiDigits.h turns
// the other way).

// `text` with each ASCII digit written as the digit of the same value in the
// script of the locale's language; every other character as it is. A
// language written in a script without digits of its own (English, German)
// gets the text back unchanged.
QString languageDigits(const QString &text, const QLocale &locale);

// Whether the locale's script has digits of its own that languageDigits()
// writes.
bool hasOwnDigits(const QLocale &locale);

// The locale whose digits the windows draw numbers in: C (ASCII) until the
// windows set the user's choice. The command line never sets it, so what
// it writes keeps ASCII digits.
void setShownDigits(const QLocale &locale);
QLocale shownDigitsLocale();
// languageDigits() in the shown digits.
QString shownDigits(const QString &text);
