#pragma once

#include <QString>

// Opens a document in whatever viewer the desktop picks for it. Tests put a
// recording stand-in here.
class DocumentLauncher {
public:
    virtual ~DocumentLauncher() = default;

    // False when no viewer could be started. What the viewer makes of the
    // document once it runs is the desktop's business.
    virtual bool openDocument(const QString &path) = 0;
};
