#pragma once

#include <QLocale>

// The program speaks the desktop's language (LANGUAGE, LC_ALL, LC_MESSAGES,
// LANG, as QLocale::system() reads them) when it has a catalogue for it, and
// English otherwise. The program's catalogues are compiled into it
// (":/i18n/amuletta_<language>.qm"); Qt's own texts (standard buttons and
// dialogs, the command line's usage) come from Qt's catalogue of the same
// language in Qt's translations folder, when the system has one.
//
// Installs the translators on the running application, before any window is
// made; a second call does nothing. English, the language of the program's
// texts, loads only the catalogue of its plural forms ("1 entry",
// "2 entries"): a desktop that lists English before a language the program
// knows stays English.
void installTranslations(const QLocale &locale = QLocale::system());

// The language of the program's catalogue in use: English before
// installTranslations() and when the desktop's language has none.
QLocale programLanguage();
