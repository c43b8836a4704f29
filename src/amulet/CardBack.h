#pragma once

#include <QPainter>
#include <QRectF>
#include <QString>

#include "PractitionerDetails.h"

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
