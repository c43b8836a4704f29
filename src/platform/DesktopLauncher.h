#pragma once

#include "DocumentLauncher.h"

// Opens documents the freedesktop way, with xdg-open, started detached and
// without a shell, so nothing in the path is interpreted.
class DesktopLauncher : public DocumentLauncher {
public:
    bool openDocument(const QString &path) override;
};
