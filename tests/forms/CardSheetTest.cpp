#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "CardGrid.h"
#include "CardSheet.h"
#include "PdfPrintTarget.h"
#include "PdfProbe.h"
#include "Unit3.h"

namespace {

const double CardWidthMm = CardPainter::naturalCardMm(CardLayout::Sheet).width();
const double CardHeightMm = CardPainter::naturalCardMm(CardLayout::Sheet).height();
constexpr double MarginMm = 5;

// Card i (from 1) holds the numbers i*100 + box and the caption "card<i>",
// one word, centred on the card.
CardTexts numberedCard(int index)
{
    CardTexts card;
    for (int box = 0; box < 16; ++box)
        card.boxes[std::size_t(box)] = QString::number(index * 100 + box + 1);
    card.line1 = QStringLiteral("card%1").arg(index);
    return card;
}

TForm3::CardSource numberedCards(int count)
{
    return [count, index = 0]() mutable -> std::optional<CardTexts> {
        if (index == count)
            return std::nullopt;
        return numberedCard(++index);
    };
}

// Runs of pixel columns (or rows) of the page in which many pixels are
// painted: the cards, each white and opaque on a transparent page. In mm.
std::vector<std::pair<double, double>> paintedRuns(const QImage &page, bool columns, int least)
{
    const int length = columns ? page.width() : page.height();
    const int across = columns ? page.height() : page.width();
    std::vector<std::pair<double, double>> runs;
    int start = -1;
    for (int i = 0; i <= length; ++i) {
        int painted = 0;
        for (int j = 0; i < length && j < across; ++j)
            painted += qAlpha(columns ? page.pixel(i, j) : page.pixel(j, i)) > 128;
        const bool inside = painted >= least;
        if (inside && start < 0)
            start = i;
        if (!inside && start >= 0) {
            const double mm = 25.4 / PdfProbe::RenderDpi;
            runs.emplace_back(start * mm, i * mm);
            start = -1;
        }
    }
    return runs;
}

constexpr double RenderMm = 25.4 / PdfProbe::RenderDpi;

// Card i with captions that test the fits: a long name that shrinks, wraps
// and ends in "…", a Devanagari one, a composite's two lines. The first word
// stays "card<i>".
CardTexts hardCard(int index)
{
    CardTexts card = numberedCard(index);
    switch (index % 4) {
    case 1:
        card.line1 += QStringLiteral(" Venkatanarasimharajuvaripeta Lakshminarasimha "
                                     "Subrahmanyeswara Chakravarthy, Personal Yantra");
        break;
    case 2:
        card.line1 += QStringLiteral(" श्रीनिवास रामचन्द्र मूर्ति, व्यक्तिगत यन्त्र");
        break;
    case 3:
        card.line1 += QStringLiteral(" Composite Yantra");
        card.line2 = QStringLiteral("Maximiliane Wolkenstein + Bartholomäus Rodenegg");
        break;
    default:
        card.line1 += QStringLiteral(", Personal Yantra");
    }
    return card;
}

QPoint pixelAt(const QPointF &mm)
{
    return QPoint(int(mm.x() / RenderMm), int(mm.y() / RenderMm));
}

bool opaqueAt(const QImage &page, const QPointF &mm)
{
    const QPoint pixel = pixelAt(mm);
    return page.rect().contains(pixel) && qAlpha(page.pixel(pixel)) > 128;
}

// Ink: dark, and at least half covering its pixel (a hairline's edge too).
bool inkAt(const QImage &page, int x, int y)
{
    const QRgb pixel = page.pixel(x, y);
    return qAlpha(pixel) > 64 && qGray(pixel) < 128;
}

// The centres of the lines (vertical ones across a strip above or below the
// block, horizontal ones beside it) that run through all of the strip: the
// cut marks. In mm from the page's corner.
std::vector<double> markLines(const QImage &page, const QRectF &stripMm, Qt::Orientation lines)
{
    const QRect strip =
        QRect(pixelAt(stripMm.topLeft()), pixelAt(stripMm.bottomRight())).intersected(page.rect());
    const bool vertical = lines == Qt::Vertical;
    const int from = vertical ? strip.left() : strip.top();
    const int to = vertical ? strip.right() : strip.bottom();
    std::vector<double> centres;
    int runStart = -1;
    for (int i = from; i <= to + 1; ++i) {
        bool through = i <= to;
        for (int j = vertical ? strip.top() : strip.left();
             through && j <= (vertical ? strip.bottom() : strip.right()); ++j)
            through = vertical ? inkAt(page, i, j) : inkAt(page, j, i);
        if (through && runStart < 0)
            runStart = i;
        if (!through && runStart >= 0) {
            centres.push_back((runStart + i) / 2.0 * RenderMm);
            runStart = -1;
        }
    }
    return centres;
}

std::vector<double> distinct(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    std::vector<double> result;
    for (const double value : values)
        if (result.empty() || value - result.back() > 0.01)
            result.push_back(value);
    return result;
}

QString listed(const std::vector<double> &values)
{
    QStringList texts;
    for (const double value : values)
        texts << QString::number(value, 'f', 2);
    return texts.join(QLatin1Char(' '));
}

// Whether the lines found lie within 0.2 mm of the edges expected, one each.
bool sameLines(const std::vector<double> &found, const std::vector<double> &expected)
{
    if (found.size() != expected.size())
        return false;
    for (std::size_t i = 0; i < found.size(); ++i)
        if (qAbs(found[i] - expected[i]) > 0.2)
            return false;
    return true;
}

// The cut marks of a sheet: above the block at every card's left and right
// edge, beside it at every top and bottom edge, each within 0.2 mm, and no
// others. `block` is the sheet's block of positions, `cards` the cards
// printed, `areaTopLeft` where the marks start (the printable area's corner).
QString checkMarks(const QImage &page, const QRectF &block, const std::vector<QRectF> &cards,
                   const QPointF &areaTopLeft = {})
{
    std::vector<double> columns, rows;
    for (const QRectF &card : cards) {
        columns.insert(columns.end(), {card.left(), card.right()});
        rows.insert(rows.end(), {card.top(), card.bottom()});
    }
    columns = distinct(columns);
    rows = distinct(rows);
    const double pageWidth = page.width() * RenderMm, pageHeight = page.height() * RenderMm;
    const double edge = 0.4; // clear of the area's edge and of the mark's end
    const std::pair<QRectF, Qt::Orientation> strips[] = {
        {QRectF(QPointF(areaTopLeft.x(), areaTopLeft.y() + edge),
                QPointF(pageWidth - areaTopLeft.x(), block.top() - 1 - edge)),
         Qt::Vertical},
        {QRectF(QPointF(areaTopLeft.x(), block.bottom() + 1 + edge),
                QPointF(pageWidth - areaTopLeft.x(), pageHeight - areaTopLeft.y() - edge)),
         Qt::Vertical},
        {QRectF(QPointF(areaTopLeft.x() + edge, areaTopLeft.y()),
                QPointF(block.left() - 1 - edge, pageHeight - areaTopLeft.y())),
         Qt::Horizontal},
        {QRectF(QPointF(block.right() + 1 + edge, areaTopLeft.y()),
                QPointF(pageWidth - areaTopLeft.x() - edge, pageHeight - areaTopLeft.y())),
         Qt::Horizontal},
    };
    for (const auto &[strip, lines] : strips) {
        const std::vector<double> found = markLines(page, strip, lines);
        const std::vector<double> &expected = lines == Qt::Vertical ? columns : rows;
        if (!sameLines(found, expected))
            return QStringLiteral("marks in %1,%2 %3x%4: %5; expected %6")
                .arg(strip.x())
                .arg(strip.y())
                .arg(strip.width())
                .arg(strip.height())
                .arg(listed(found), listed(expected));
    }
    // Ink outside the block is on those lines only; inside it, only within a
    // card's safe margin of 3 mm (0.1 mm for the rendering's pixels).
    const QRectF blockPixels(block.topLeft() / RenderMm, block.bottomRight() / RenderMm);
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (!inkAt(page, x, y))
                continue;
            const QPointF mm((x + 0.5) * RenderMm, (y + 0.5) * RenderMm);
            if (blockPixels.contains(QPointF(x + 0.5, y + 0.5))) {
                const bool safe = std::any_of(cards.begin(), cards.end(), [&](const QRectF &c) {
                    return c.adjusted(2.9, 2.9, -2.9, -2.9).contains(mm);
                });
                if (!safe)
                    return QStringLiteral("ink at %1,%2 outside every card's safe area")
                        .arg(mm.x())
                        .arg(mm.y());
                continue;
            }
            const auto near = [&](const std::vector<double> &lines, double at) {
                return std::any_of(lines.begin(), lines.end(),
                                   [&](double line) { return qAbs(line - at) < 0.3; });
            };
            if (!near(columns, mm.x()) && !near(rows, mm.y()))
                return QStringLiteral("ink at %1,%2 off the marks' lines").arg(mm.x()).arg(mm.y());
        }
    }
    return {};
}

// Each card's cut rectangle as painted (white on the transparent page):
// painted 0.15 mm inside each corner, and not 0.15 mm outside any edge that
// no other card touches.
QString checkCutRectangles(const QImage &page, const std::vector<QRectF> &cards)
{
    const double in = 0.15;
    for (const QRectF &card : cards) {
        const QRectF inner = card.adjusted(in, in, -in, -in);
        for (const QPointF &corner :
             {inner.topLeft(), inner.topRight(), inner.bottomLeft(), inner.bottomRight()})
            if (!opaqueAt(page, corner))
                return QStringLiteral("card %1,%2: nothing painted at %3,%4")
                    .arg(card.x())
                    .arg(card.y())
                    .arg(corner.x())
                    .arg(corner.y());
        const QPointF centre = card.center();
        for (const QPointF &outside :
             {QPointF(card.left() - in, centre.y()), QPointF(card.right() + in, centre.y()),
              QPointF(centre.x(), card.top() - in), QPointF(centre.x(), card.bottom() + in)}) {
            const bool neighbour = std::any_of(cards.begin(), cards.end(), [&](const QRectF &c) {
                return c.adjusted(-0.3, -0.3, 0.3, 0.3).contains(outside) && c != card;
            });
            if (!neighbour && opaqueAt(page, outside))
                return QStringLiteral("card %1,%2: painted outside at %3,%4")
                    .arg(card.x())
                    .arg(card.y())
                    .arg(outside.x())
                    .arg(outside.y());
        }
    }
    return {};
}

} // namespace

Q_DECLARE_METATYPE(CardLayout)

class CardSheetTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { m_sheet = new TForm3(nullptr); }
    void cleanupTestCase() { delete m_sheet; }

    void fullSheetHoldsWholeCardsInAGrid_data()
    {
        QTest::addColumn<QPageSize::PageSizeId>("paper");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        // A4 (210 x 297 mm) and Letter (216 x 279 mm) with 5 mm margins.
        QTest::newRow("A4") << QPageSize::A4 << 3 << 3;
        QTest::newRow("Letter") << QPageSize::Letter << 3 << 3;
    }
    void fullSheetHoldsWholeCardsInAGrid()
    {
        QFETCH(QPageSize::PageSizeId, paper);
        QFETCH(int, columns);
        QFETCH(int, rows);
        const int perPage = columns * rows;
        const int cards = perPage + 2;
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("cards.pdf"));
        const QPageLayout layout(QPageSize(paper), QPageLayout::Portrait,
                                 QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm),
                                 QPageLayout::Millimeter);
        PdfPrintTarget target(file, layout);
        m_sheet->writeCards(numberedCards(cards), TForm3::CardsPerPage::Fit, target);

        const PdfProbe pdf(file);
        QCOMPARE(pdf.pages(), 2);

        // The first page: the cards' cut rectangles, 5 mm apart, whole, and
        // the grid centred in the printable area.
        const QImage page = pdf.render();
        QVERIFY(!page.isNull());
        const auto across = paintedRuns(page, true, page.height() / 5);
        const auto down = paintedRuns(page, false, page.width() / 5);
        QCOMPARE(int(across.size()), columns);
        QCOMPARE(int(down.size()), rows);
        const std::pair<const std::vector<std::pair<double, double>> *, double> sizes[] = {
            {&across, CardWidthMm}, {&down, CardHeightMm}};
        for (const auto &[runs, size] : sizes) {
            for (std::size_t i = 0; i < runs->size(); ++i) {
                const auto &run = (*runs)[i];
                QVERIFY2(qAbs(run.second - run.first - size) < 0.3,
                         qPrintable(QString::number(run.second - run.first)));
                if (i > 0)
                    QVERIFY2(qAbs(run.first - (*runs)[i - 1].second - 5.0) < 0.3,
                             qPrintable(QString::number(run.first - (*runs)[i - 1].second)));
            }
        }
        const QSizeF pageMm = layout.fullRect(QPageLayout::Millimeter).size();
        QVERIFY(across.front().first - MarginMm >= 2);
        QVERIFY(qAbs((across.front().first) - (pageMm.width() - across.back().second)) < 0.5);
        QVERIFY(qAbs((down.front().first) - (pageMm.height() - down.back().second)) < 0.5);
        std::vector<QRectF> places;
        for (int place = 0; place < perPage; ++place)
            places.push_back(QRectF(QPointF(across[std::size_t(place % columns)].first,
                                            down[std::size_t(place / columns)].first),
                                    QSizeF(CardWidthMm, CardHeightMm)));

        // Every card's text, read back whole, lies inside the card it
        // belongs to: its caption and all sixteen numbers.
        const std::vector<PdfProbe::Word> words = pdf.words();
        for (int card = 1; card <= cards; ++card) {
            const int pageOfCard = (card - 1) / perPage + 1;
            const QRectF area = places[std::size_t((card - 1) % perPage)];
            QStringList texts{QStringLiteral("card%1").arg(card)};
            for (int box = 1; box <= 16; ++box)
                texts << QString::number(card * 100 + box);
            for (const QString &text : texts) {
                const auto found = std::count_if(words.begin(), words.end(), [&](const auto &w) {
                    return w.text == text && w.page == pageOfCard && area.contains(w.mm);
                });
                QVERIFY2(found == 1, qPrintable(QStringLiteral("card %1: %2").arg(card).arg(text)));
            }
        }

        // Cut marks from the block out to the printable area's edges, in
        // line with every card's edges, and nothing in the gaps.
        const QString marks = checkMarks(page, places.front().united(places.back()), places,
                                         QPointF(MarginMm, MarginMm));
        QVERIFY2(marks.isEmpty(), qPrintable(marks));
    }

    // One card per page is the page Print makes: the card at the top left of
    // the printable area, without cut marks.
    void onePerPageIsTheSinglePage()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("cards.pdf"));
        PdfPrintTarget target(file, QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                                QMarginsF(12, 8, 10, 10), QPageLayout::Millimeter));
        m_sheet->writeCards(numberedCards(3), TForm3::CardsPerPage::One, target);
        const PdfProbe pdf(file);
        QCOMPARE(pdf.pages(), 3);
        const QRectF painted = PdfProbe::paintedMm(pdf.render());
        QVERIFY2(qAbs(painted.left() - 12) < 0.5, qPrintable(QString::number(painted.left())));
        QVERIFY2(qAbs(painted.top() - 8) < 0.5, qPrintable(QString::number(painted.top())));
        QVERIFY2(qAbs(painted.width() - CardPainter::CardPixels.width() * PdfProbe::PixelMm) < 0.5,
                 qPrintable(QString::number(painted.width())));
    }

    // Every stock's cards where its template puts them, read back from the
    // PDF: the cut rectangles within 0.2 mm, the marks in line with them and
    // only outside the block, every card's ink 3 mm inside its cut line,
    // whatever its captions, on the stock's own paper whatever the target's.
    void everyStockPutsItsCardsOnItsTemplate_data()
    {
        QTest::addColumn<QString>("stock");
        QTest::addColumn<CardLayout>("layout");
        for (const CardStock &stock : cardStocks()) {
            if (stock.kind != CardStock::Kind::Template)
                continue;
            for (const CardLayout layout : {CardLayout::Sheet, CardLayout::Wallet})
                QTest::addRow("%s, %s card", qPrintable(stock.name),
                              layout == CardLayout::Sheet ? "sheet" : "wallet")
                    << stock.name << layout;
        }
    }
    void everyStockPutsItsCardsOnItsTemplate()
    {
        QFETCH(QString, stock);
        QFETCH(CardLayout, layout);
        const CardStock &template_ = *findCardStock(stock);
        SheetOptions options;
        options.stock = stock;
        options.layout = layout;
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("cards.pdf"));
        // The target's own paper is A4 with margins: the stock's replaces it.
        PdfPrintTarget target(file, QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                                QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter));
        CardSheet sheet;
        sheet.writeCards(
            template_.perSheet(), [](int index) { return hardCard(index + 1); }, options, target);

        const PdfProbe pdf(file);
        QCOMPARE(pdf.pages(), 1);
        const QImage page = pdf.render();
        const QSizeF paper = template_.paperMm();
        QVERIFY(qAbs(page.width() * RenderMm - paper.width()) < 0.2);
        QVERIFY(qAbs(page.height() * RenderMm - paper.height()) < 0.2);
        std::vector<QRectF> cards;
        for (int position = 0; position < template_.perSheet(); ++position)
            cards.push_back(template_.cardRectMm(position));
        const QString cut = checkCutRectangles(page, cards);
        QVERIFY2(cut.isEmpty(), qPrintable(cut));
        const QString marks = checkMarks(page, template_.blockMm(), cards);
        QVERIFY2(marks.isEmpty(), qPrintable(marks));
        // The ink of each card as far from its top as from its bottom.
        for (const QRectF &card : cards) {
            const QRect pixels(pixelAt(card.topLeft() + QPointF(0.5, 0.5)),
                               pixelAt(card.bottomRight() - QPointF(0.5, 0.5)));
            int top = pixels.bottom(), bottom = pixels.top();
            for (int y = pixels.top(); y <= pixels.bottom(); ++y)
                for (int x = pixels.left(); x <= pixels.right(); ++x)
                    if (inkAt(page, x, y)) {
                        top = std::min(top, y);
                        bottom = std::max(bottom, y);
                    }
            const double above = (top + 0.5) * RenderMm - card.top();
            const double below = card.bottom() - (bottom + 0.5) * RenderMm;
            QVERIFY2(qAbs(above - below) < 1.0, qPrintable(QStringLiteral("card at %1,%2: %3 "
                                                                          "above, %4 below")
                                                               .arg(card.x())
                                                               .arg(card.y())
                                                               .arg(above)
                                                               .arg(below)));
        }

        // Card i on position i - 1, row by row.
        int found = 0;
        for (const PdfProbe::Word &word : pdf.words()) {
            if (!word.text.startsWith(QStringLiteral("card")))
                continue;
            const int index = word.text.mid(4).remove(QLatin1Char(',')).toInt();
            QVERIFY2(index >= 1 && cards[std::size_t(index - 1)].contains(word.mm),
                     qPrintable(word.text));
            ++found;
        }
        QCOMPARE(found, template_.perSheet());
    }

    // A partly used sheet: the job starts at a position of the first sheet,
    // each card as many times as asked, one after the other; marks only for
    // the cards printed; each back mirrored for long-edge duplex. The
    // streamed job and the pages drawn by index are the same.
    void startAndCopiesFillTheirPositions_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("copies");
        QTest::addColumn<int>("cards");
        QTest::addColumn<bool>("backs");
        // Where each card goes: sheet (from 1) and position (from 0).
        QTest::addColumn<QList<QPoint>>("placed");
        QTest::newRow("two sheets full and a bit")
            << 1 << 1 << 9 << false << QList<QPoint>{{1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4},
                                                     {1, 5}, {1, 6}, {1, 7}, {2, 0}};
        QTest::newRow("from position 4, two copies each")
            << 4 << 2 << 3 << false
            << QList<QPoint>{{1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {2, 0}};
        QTest::newRow("last position, then a new sheet")
            << 8 << 1 << 2 << false << QList<QPoint>{{1, 7}, {2, 0}};
        QTest::newRow("backs from position 2")
            << 2 << 1 << 3 << true << QList<QPoint>{{1, 1}, {1, 2}, {1, 3}};
    }
    void startAndCopiesFillTheirPositions()
    {
        QFETCH(int, start);
        QFETCH(int, copies);
        QFETCH(int, cards);
        QFETCH(bool, backs);
        QFETCH(QList<QPoint>, placed);
        // A4, 8 cards of 85 x 55 mm with gutters, 2 across.
        const CardStock &stock = *findCardStock(QStringLiteral("a4-8"));
        SheetOptions options;
        options.stock = stock.name;
        options.start = start;
        options.copies = copies;
        options.back = backs ? SheetOptions::Back::Duplex : SheetOptions::Back::None;
        options.practitioner.name = QStringLiteral("Practitioner");
        QTemporaryDir dir;
        const QPageLayout paper(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
        const QString indexed = dir.filePath(QStringLiteral("indexed.pdf"));
        const QString streamed = dir.filePath(QStringLiteral("streamed.pdf"));
        CardSheet sheet;
        {
            // Cards by index leave two-sided printing to their caller.
            PdfPrintTarget target(indexed, paper);
            target.setAlternateBacks(backs);
            sheet.writeCards(
                cards, [](int index) { return numberedCard(index + 1); }, options, target);
            QCOMPARE(target.alternateBacks(), backs);
        }
        {
            PdfPrintTarget target(streamed, paper);
            int given = 0;
            sheet.writeCards(
                [&]() -> std::optional<CardTexts> {
                    if (given == cards)
                        return std::nullopt;
                    return numberedCard(++given);
                },
                options, target);
        }

        const PdfProbe pdf(indexed);
        const int sheets = placed.back().x();
        const int pages = sheets * (backs ? 2 : 1);
        QCOMPARE(pdf.pages(), pages);
        QCOMPARE(CardSheet::pageCount(cards, options, paper), pages);
        QCOMPARE(PdfProbe(streamed).pages(), pages);
        for (int page = 1; page <= pages; ++page)
            QVERIFY2(pdf.render(page) == PdfProbe(streamed).render(page),
                     qPrintable(QStringLiteral("page %1").arg(page)));

        // The captions, card by card, copy by copy, in their positions.
        std::vector<PdfProbe::Word> captions;
        for (const PdfProbe::Word &word : pdf.words())
            if (word.text.startsWith(QStringLiteral("card")))
                captions.push_back(word);
        QCOMPARE(int(captions.size()), int(placed.size()));
        for (int i = 0; i < int(placed.size()); ++i) {
            const PdfProbe::Word &caption = captions[std::size_t(i)];
            const int page = (placed[i].x() - 1) * (backs ? 2 : 1) + 1;
            QCOMPARE(caption.text, QStringLiteral("card%1").arg(i / copies + 1));
            QCOMPARE(caption.page, page);
            QVERIFY(stock.cardRectMm(placed[i].y()).contains(caption.mm));
        }

        // Marks for the first sheet's cards only.
        std::vector<QRectF> first;
        for (const QPoint &at : placed)
            if (at.x() == 1)
                first.push_back(stock.cardRectMm(at.y()));
        const QString marks = checkMarks(pdf.render(), stock.blockMm(), first);
        QVERIFY2(marks.isEmpty(), qPrintable(marks));
        if (!backs)
            return;

        // Each back behind its card once the sheet is turned over its long
        // edge: at the mirrored position, and nothing where no card is.
        const QImage back = pdf.render(2);
        for (int position = 0; position < stock.perSheet(); ++position) {
            const QRectF front = stock.cardRectMm(position);
            const QRectF mirrored(stock.paperMm().width() - front.right(), front.top(),
                                  front.width(), front.height());
            const bool printed = std::any_of(placed.begin(), placed.end(),
                                             [&](const QPoint &at) { return at.y() == position; });
            QCOMPARE(opaqueAt(back, mirrored.center()), printed);
            if (printed) {
                const QString cut = checkCutRectangles(back, {mirrored});
                QVERIFY2(cut.isEmpty(), qPrintable(cut));
            }
        }
        QVERIFY(pdf.text().contains(QStringLiteral("Practitioner")));
    }

    void noCardsWriteNoFile()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("cards.pdf"));
        PdfPrintTarget target(file, QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                                QMarginsF(), QPageLayout::Millimeter));
        m_sheet->writeCards(numberedCards(0), TForm3::CardsPerPage::Fit, target);
        QVERIFY(!QFile::exists(file));
    }

    // A job ended half-way by its source leaves no file behind.
    void failingSourceLeavesNoFile()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("cards.pdf"));
        PdfPrintTarget target(file, QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                                QMarginsF(), QPageLayout::Millimeter));
        int given = 0;
        const auto source = [&]() -> std::optional<CardTexts> {
            if (++given == 12)
                throw std::runtime_error("cancelled");
            return numberedCard(given);
        };
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 m_sheet->writeCards(source, TForm3::CardsPerPage::Fit, target));
        QVERIFY(!QFile::exists(file));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
        QVERIFY(!m_sheet->isPrinting());
    }

private:
    TForm3 *m_sheet = nullptr;
};

QTEST_MAIN(CardSheetTest)
#include "CardSheetTest.moc"
