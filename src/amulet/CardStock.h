#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <vector>

// A card stock: the paper a sheet of cards is printed on and where each card
// lies on it, as its maker publishes it. Two stocks have no fixed geometry:
// one card per page, and as many cards as the printer's printable area
// holds. Every length is in millimetres from the paper's top left corner.
struct CardStock {
    enum class Kind {
        Template,   // fixed geometry on its own paper
        OnePerPage, // one card on the printer's paper
        Fit,        // as many as the printer's printable area holds
    };

    QString name;        // as --stock takes it: lower case, no blanks
    const char *title{}; // shown in the dialog (QT_TRANSLATE_NOOP("CardStock", ...))
    Kind kind = Kind::Template;
    QPageSize::PageSizeId paper = QPageSize::A4; // Template only
    // A sheet fed for tall cards is printed on its paper turned sideways.
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    qreal topMm = 0;
    qreal leftMm = 0;
    QSizeF cardMm;
    qreal pitchXMm = 0; // from one card's left edge to the next one's
    qreal pitchYMm = 0; // from one card's top edge to the next one's
    int columns = 1;
    int rows = 1;

    int perSheet() const { return columns * rows; }
    // The paper's size as the cards stand on it, in millimetres.
    QSizeF paperMm() const
    {
        const QSizeF size = QPageSize(paper).size(QPageSize::Millimeter);
        return orientation == QPageLayout::Landscape ? size.transposed() : size;
    }
    // The rectangle every position of the sheet lies in.
    QRectF blockMm() const { return cardRectMm(0).united(cardRectMm(perSheet() - 1)); }
    // The cut rectangle of a position on the sheet (row by row, from 0).
    QRectF cardRectMm(int position) const
    {
        return {leftMm + (position % columns) * pitchXMm, topMm + (position / columns) * pitchYMm,
                cardMm.width(), cardMm.height()};
    }
};

// Every stock the program knows, in the order the dialog lists them.
const std::vector<CardStock> &cardStocks();
// The stock of that name, or null.
const CardStock *findCardStock(const QString &name);
