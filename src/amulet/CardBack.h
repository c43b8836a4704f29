#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <memory>
#include <vector>

#include "PractitionerDetails.h"

class QSvgRenderer;

// Draws the practitioner's back of a card into the card's cut rectangle, in
// the painter's units, with `pixelsPerMm` of them to a millimetre; the
// content keeps 3 mm inside the cut line. The logo is read and the QR code
// made once, when the painter is made; a logo that cannot be read is left
// out. Empty details draw nothing.
class BackPainter {
public:
    explicit BackPainter(PractitionerDetails details);
    ~BackPainter();
    BackPainter(BackPainter &&) noexcept;
    BackPainter &operator=(BackPainter &&) noexcept;

    void draw(QPainter &painter, const QRectF &card, qreal pixelsPerMm) const;

    // The name and contact line as a small footer of one or two lines,
    // centred in `area` (the room under a single amulet); nothing when both
    // are empty.
    static void drawFooter(QPainter &painter, const PractitionerDetails &details,
                           const QRectF &area, qreal pixelsPerMm);

    const PractitionerDetails &details() const { return m_details; }

private:
    bool qrDark(int x, int y) const { return m_qr[std::size_t(y * m_qrWidth + x)]; }
    void drawLogo(QPainter &painter, const QRectF &room) const;
    void drawQr(QPainter &painter, const QRectF &room) const;

    PractitionerDetails m_details;
    QImage m_logoImage;
    std::unique_ptr<QSvgRenderer> m_logoSvg;
    // The link's QR code, row after row of modules, dark ones true; none
    // without a link (or with one too long for a code).
    int m_qrWidth = 0;
    std::vector<bool> m_qr;
};
