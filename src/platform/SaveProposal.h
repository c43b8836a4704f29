#pragma once

#include <QString>

#include <functional>

// What the save dialogs propose and accept. The proposal is made from the
// person's name and the sheet's title; the folder is one that exists.

// "<name> - <title><suffix>" with the name trimmed and folder separators made
// dashes, at most MaxProposedNameBytes bytes in the file system's encoding:
// a longer one drops " - <title>" first, then cuts the name at a character
// boundary. An empty name proposes "<title><suffix>".
QString proposedSaveName(const QString &name, const QString &title, const QString &suffix);
inline constexpr qsizetype MaxProposedNameBytes = 200;

// Documents if it exists, else the home folder if HOME names one that
// exists, else the current folder; never the root folder by default.
QString proposedSaveFolder();

// The typed path with `suffix` (".pdf") added unless its name already ends in
// it, in any case.
QString withSuffix(const QString &typedPath, const QString &suffix);

// False for a path whose file name is empty, blank or only the suffix (such
// as ".pdf", which would make a hidden file with no name).
bool isAcceptableSaveName(const QString &typedPath, const QString &suffix);

// Asks for a file name (`ask`, a file dialog) until the answer is acceptable
// for `suffix`, calling `refuse` (a message) after each one that is not, and
// gives it with the suffix added; empty when the user cancels.
QString askAcceptableSaveName(const std::function<QString()> &ask, const QString &suffix,
                              const std::function<void()> &refuse);
