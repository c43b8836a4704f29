#pragma once

#include <QString>

// What the practitioner puts on the back of every card (and, when asked, as
// a footer under single amulets): their name, a contact line, a logo (PNG or
// SVG file) and a link shown as a QR code. Any of them may be empty.
struct PractitionerDetails {
    QString name;
    QString contact;
    QString logoFile;
    QString link;

    bool isEmpty() const
    {
        return name.isEmpty() && contact.isEmpty() && logoFile.isEmpty() && link.isEmpty();
    }

    friend bool operator==(const PractitionerDetails &, const PractitionerDetails &) = default;
};
