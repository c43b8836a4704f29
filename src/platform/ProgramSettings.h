#pragma once

#include <QSettings>

#include <memory>

// The user's remembered settings (~/.config/Amuletta/Amuletta.conf): the mode,
// the folders last used, the Clients window's size and columns. Read when a
// command needs them, never while the program starts.
std::unique_ptr<QSettings> programSettings();
