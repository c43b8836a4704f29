#include "CardStock.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

constexpr qreal InchMm = 25.4;
constexpr qreal PointMm = InchMm / 72;

CardStock generic(const char *name, const char *title, CardStock::Kind kind)
{
    CardStock stock;
    stock.name = QString::fromLatin1(name);
    stock.title = title;
    stock.kind = kind;
    return stock;
}

// A sheet of cards in a grid: the first card's top left corner, the card's
// size and the pitch from one card to the next, all in millimetres.
CardStock sheet(const char *name, const char *title, QPageSize::PageSizeId paper, qreal topMm,
                qreal leftMm, QSizeF cardMm, qreal pitchXMm, qreal pitchYMm, int columns, int rows,
                QPageLayout::Orientation orientation = QPageLayout::Portrait)
{
    CardStock stock = generic(name, title, CardStock::Kind::Template);
    stock.paper = paper;
    stock.orientation = orientation;
    stock.topMm = topMm;
    stock.leftMm = leftMm;
    stock.cardMm = cardMm;
    stock.pitchXMm = pitchXMm;
    stock.pitchYMm = pitchYMm;
    stock.columns = columns;
    stock.rows = rows;
    return stock;
}

} // namespace

const std::vector<CardStock> &cardStocks()
{
    // US business cards, 3.5 x 2 in, ten to a Letter sheet in two columns
    // without gutters: the makers' published dimensions (top margin 0.5 in,
    // side margin 0.75 in, pitch 3.5 x 2 in), shared by their laser, inkjet
    // and clean-edge products of this layout.
    const QSizeF usCard(3.5 * InchMm, 2 * InchMm);
    const auto letter10 = [&](const char *name, const char *title) {
        return sheet(name, title, QPageSize::Letter, 0.5 * InchMm, 0.75 * InchMm, usCard,
                     3.5 * InchMm, 2 * InchMm, 2, 5);
    };
    const QSizeF euroCard(85, 55);
    const QSizeF tallUsCard(2 * InchMm, 3.5 * InchMm);
    static const std::vector<CardStock> stocks{
        generic("one", QT_TRANSLATE_NOOP("CardStock", "One card per page"),
                CardStock::Kind::OnePerPage),
        generic("fit", QT_TRANSLATE_NOOP("CardStock", "As many as the printable area holds"),
                CardStock::Kind::Fit),
        letter10("avery-5371",
                 QT_TRANSLATE_NOOP("CardStock", "Avery 5371 business cards, laser, 10 a sheet")),
        letter10("avery-8371",
                 QT_TRANSLATE_NOOP("CardStock", "Avery 8371 business cards, inkjet, 10 a sheet")),
        letter10("avery-5376",
                 QT_TRANSLATE_NOOP("CardStock", "Avery 5376 business cards, ivory, 10 a sheet")),
        letter10("avery-5377",
                 QT_TRANSLATE_NOOP("CardStock", "Avery 5377 business cards, white, 10 a sheet")),
        letter10("avery-28371", QT_TRANSLATE_NOOP("CardStock", "Avery 28371 business cards, "
                                                               "clean edge, 10 a sheet")),
        // The same sheet fed sideways: tall cards, 2 x 3.5 in, five across.
        sheet("avery-5371-tall",
              QT_TRANSLATE_NOOP("CardStock", "Avery 5371 business cards, tall, 10 a sheet"),
              QPageSize::Letter, 0.75 * InchMm, 0.5 * InchMm, tallUsCard, 2 * InchMm, 3.5 * InchMm,
              5, 2, QPageLayout::Landscape),
        // European business cards on A4, ten to a sheet in two columns, as
        // their maker publishes them (in points there: L7414 at 42.51, 52.44
        // with cards of 255.1 x 147.4 and no gutter; J8414 at 42, 57.89 with
        // cards of 246.6 x 144 and a gutter of 17.4) ...
        sheet("avery-l7414",
              QT_TRANSLATE_NOOP("CardStock", "Avery L7414 business cards, 90 x 52 mm, "
                                             "10 a sheet"),
              QPageSize::A4, 52.44 * PointMm, 42.51 * PointMm, QSizeF(255.1, 147.4) * PointMm,
              255.1 * PointMm, 147.4 * PointMm, 2, 5),
        sheet("avery-j8414",
              QT_TRANSLATE_NOOP("CardStock", "Avery J8414 business cards, 87 x 51 mm, "
                                             "10 a sheet"),
              QPageSize::A4, 57.89 * PointMm, 42 * PointMm, QSizeF(246.6, 144) * PointMm,
              264 * PointMm, 144 * PointMm, 2, 5),
        // ... and the micro-perforated sheets of 85 x 55 mm cards without
        // gutters, centred on the page.
        sheet("a4-10", QT_TRANSLATE_NOOP("CardStock", "A4 business cards, 85 x 55 mm, 10 a sheet"),
              QPageSize::A4, 11, 20, euroCard, 85, 55, 2, 5),
        sheet("a4-8",
              QT_TRANSLATE_NOOP("CardStock", "A4 business cards, 85 x 55 mm, 8 a sheet, "
                                             "gutters of 10 mm"),
              QPageSize::A4, 23.5, 15, euroCard, 95, 65, 2, 4),
        sheet("letter-8",
              QT_TRANSLATE_NOOP("CardStock", "Letter business cards, 3.5 x 2 in, 8 a sheet, "
                                             "gutters of 0.5 in"),
              QPageSize::Letter, 0.75 * InchMm, 0.5 * InchMm, usCard, 4 * InchMm, 2.5 * InchMm, 2,
              4),
        sheet("letter-12",
              QT_TRANSLATE_NOOP("CardStock", "Letter tall cards, 2 x 3.5 in, 12 a sheet"),
              QPageSize::Letter, 0.25 * InchMm, 0.25 * InchMm, tallUsCard, 2 * InchMm, 3.5 * InchMm,
              4, 3),
        sheet("a4-12", QT_TRANSLATE_NOOP("CardStock", "A4 tall cards, 2 x 3.5 in, 12 a sheet"),
              QPageSize::A4, (297 - 3 * 3.5 * InchMm) / 2, (210 - 4 * 2 * InchMm) / 2, tallUsCard,
              2 * InchMm, 3.5 * InchMm, 4, 3),
    };
    return stocks;
}

const CardStock *findCardStock(const QString &name)
{
    const std::vector<CardStock> &stocks = cardStocks();
    const auto found = std::find_if(stocks.begin(), stocks.end(),
                                    [&](const CardStock &stock) { return stock.name == name; });
    return found == stocks.end() ? nullptr : &*found;
}
