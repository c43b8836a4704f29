#pragma once

#include <QPainter>
#include <QRectF>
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
};

// Draws the practitioner's back of a card into the card's cut rectangle, in
// the painter's units, with `pixelsPerMm` of them to a millimetre; the
// content keeps 3 mm inside the cut line.
class BackPainter {
public:
    explicit BackPainter(PractitionerDetails details);

    void draw(QPainter &painter, const QRectF &card, qreal pixelsPerMm) const;

    const PractitionerDetails &details() const { return m_details; }

private:
    PractitionerDetails m_details;
};
