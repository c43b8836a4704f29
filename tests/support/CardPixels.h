#pragma once

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QString>

#include <array>
#include <vector>

#include <memory>

#include "CardPainter.h"
#include "CardPicture.h"
#include "CardTexts.h"

// Three amulets whose cards exercise the painter's rules, and pixel
// comparisons of the same card drawn by different outputs at one resolution.
namespace CardPixels {

struct Amulet {
    const char *name;
    CardTexts card;
};

inline std::array<QString, 16> boxes(const char *numbers)
{
    const QStringList list = QString::fromLatin1(numbers).split(u' ');
    std::array<QString, 16> result;
    for (std::size_t i = 0; i < result.size(); ++i)
        result[i] = list.value(qsizetype(i));
    return result;
}

// A personal square on one line; a composite whose numbers of three and four
// figures shrink in the narrow boxes, with an "&" that is printed; a square
// whose box 4 holds the user's own long number and whose own title wraps
// under the square and ends in "…".
inline std::array<Amulet, 3> amulets()
{
    std::array<QString, 16> custom = boxes("5 12 75 3 73 5 3 14 4 76 11 4 13 2 6 74");
    custom[3] = QStringLiteral("123456789");
    return {{{"personal",
              makeCardTexts(boxes("5 12 75 3 73 5 3 14 4 76 11 4 13 2 6 74"),
                            QStringLiteral("Anna"), {}, QStringLiteral("Personal Yantra"), false)},
             {"composite",
              makeCardTexts(boxes("118 1205 97 3 96 4 117 1206 2 1207 119 95 1208 98 1 116"),
                            QStringLiteral("Tom & Jerry"), QStringLiteral("Ben"),
                            QStringLiteral("Composite Yantra"), true)},
             {"customised",
              makeCardTexts(custom, QStringLiteral("Maria Theresia Walburga Amalia"), {},
                            QStringLiteral("Protection of the house, the garden, the orchard, "
                                           "the well, the barn and every animal in it, of "
                                           "the fields, the meadows and the woods beyond "
                                           "them, of the roads to the town and back, of the "
                                           "children and grandchildren in the town"),
                            false)}}};
}

// A fresh painter's card as the PNG export writes it, at `dpi`.
inline QImage pngOf(const CardTexts &card, int dpi)
{
    auto painter = std::make_shared<CardPainter>();
    const CardPicture picture(CardPainter::CardPixels,
                              [painter, card](QPainter &device, qreal scaleX, qreal scaleY) {
                                  painter->draw(device, card, scaleX, scaleY);
                              });
    return QImage::fromData(picture.png(dpi), "PNG").convertToFormat(QImage::Format_RGB32);
}

// What is drawn on paper: a picture flattened onto white.
inline QImage onWhite(const QImage &picture)
{
    QImage flat(picture.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, picture);
    return flat;
}

// Pixels darker than mid-grey.
inline std::vector<bool> ink(const QImage &picture)
{
    const QImage flat = onWhite(picture);
    std::vector<bool> result(std::size_t(flat.width()) * std::size_t(flat.height()));
    for (int y = 0; y < flat.height(); ++y)
        for (int x = 0; x < flat.width(); ++x)
            result[std::size_t(y) * std::size_t(flat.width()) + std::size_t(x)] =
                qGray(flat.pixel(x, y)) < 128;
    return result;
}

inline int inkCount(const QImage &picture)
{
    int count = 0;
    for (const bool dark : ink(picture))
        count += dark;
    return count;
}

// Renderers smooth the edges of glyphs and lines each their own way, so two
// drawings of one card agree on their ink only up to the edges: counted are
// the ink pixels of either picture with no ink of the other within `reach`
// pixels. One pixel at 300 dpi is 0.085 mm: a glyph a size smaller, a line or
// a word moved by more than that, a missing or extra mark all count.
struct StrayInk {
    int count = 0;
    QPoint first{-1, -1};
};

inline StrayInk strayInk(const QImage &a, const QImage &b, int reach = 1)
{
    StrayInk stray;
    if (a.size() != b.size()) {
        stray.count = -1;
        return stray;
    }
    const int width = a.width(), height = a.height();
    const std::vector<bool> inkA = ink(a), inkB = ink(b);
    const auto at = [width](const std::vector<bool> &mask, int x, int y) {
        return mask[std::size_t(y) * std::size_t(width) + std::size_t(x)];
    };
    const auto near = [&](const std::vector<bool> &mask, int x, int y) {
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx) {
                const int nx = x + dx, ny = y + dy;
                if (nx >= 0 && ny >= 0 && nx < width && ny < height && at(mask, nx, ny))
                    return true;
            }
        return false;
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if ((at(inkA, x, y) && !near(inkB, x, y)) || (at(inkB, x, y) && !near(inkA, x, y))) {
                if (stray.count == 0)
                    stray.first = QPoint(x, y);
                ++stray.count;
            }
        }
    }
    return stray;
}

} // namespace CardPixels
