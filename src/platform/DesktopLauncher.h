#pragma once

#include "DocumentLauncher.h"

// Opens documents the freedesktop way, with xdg-open, started without a shell,
// so nothing in the path is interpreted. Its output goes where the program's
// goes, and its exit status tells whether the desktop could show the document.
class DesktopLauncher : public DocumentLauncher {
public:
    bool openDocument(const QString &path, std::function<void()> failed) override;
};
