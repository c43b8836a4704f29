#pragma once

#include <QString>

// Opens a document in whatever viewer the desktop picks for it. The program
// never looks at the outcome: a missing viewer or document is the desktop's
// business, not an error of ours. Tests put a recording stand-in here.
class DocumentLauncher {
public:
    virtual ~DocumentLauncher() = default;

    // A relative path is resolved by the viewer against the working folder it
    // takes over from this program.
    virtual void openDocument(const QString &path) = 0;
};
