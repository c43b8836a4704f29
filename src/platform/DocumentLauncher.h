#pragma once

#include <QString>

#include <functional>

// Opens a document in whatever viewer the desktop picks for it. Tests put a
// recording stand-in here.
class DocumentLauncher {
public:
    virtual ~DocumentLauncher() = default;

    // False when no viewer could be started. A viewer that starts and then
    // gives up (no application for the document, or one that could not open
    // it) calls failed later, from the event loop; the caller goes on at once.
    virtual bool openDocument(const QString &path, std::function<void()> failed) = 0;
};
