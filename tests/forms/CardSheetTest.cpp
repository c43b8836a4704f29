#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "CardGrid.h"
#include "PdfPrintTarget.h"
#include "PdfProbe.h"
#include "Unit3.h"

namespace {

constexpr double CardWidthMm = 213 * PdfProbe::PixelMm;
constexpr double CardHeightMm = 272 * PdfProbe::PixelMm;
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

bool darkNear(const QImage &page, double xMm, double yMm)
{
    const double perMm = PdfProbe::RenderDpi / 25.4;
    const int cx = qRound(xMm * perMm), cy = qRound(yMm * perMm);
    for (int y = cy - 2; y <= cy + 2; ++y)
        for (int x = cx - 2; x <= cx + 2; ++x)
            if (page.rect().contains(x, y) && qAlpha(page.pixel(x, y)) > 128 &&
                qGray(page.pixel(x, y)) < 128)
                return true;
    return false;
}

} // namespace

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

        // Every card's text, read back whole, lies inside the card it
        // belongs to: its caption and all sixteen numbers.
        const std::vector<PdfProbe::Word> words = pdf.words();
        std::map<int, QRectF> captions;
        for (const PdfProbe::Word &word : words) {
            if (word.text.startsWith(QStringLiteral("card")))
                captions[word.text.mid(4).toInt()] = word.mm;
        }
        QCOMPARE(int(captions.size()), cards);
        for (int card = 1; card <= cards; ++card) {
            // The caption is centred on the card, 212 sheet pixels down.
            const QPointF topLeft(captions[card].center().x() - CardWidthMm / 2,
                                  captions[card].top() - 212 * PdfProbe::PixelMm);
            const QRectF area(topLeft - QPointF(1, 1), QSizeF(CardWidthMm + 2, CardHeightMm + 2));
            for (int box = 1; box <= 16; ++box) {
                const QString number = QString::number(card * 100 + box);
                const auto found = std::count_if(words.begin(), words.end(), [&](const auto &w) {
                    return w.text == number && area.contains(w.mm);
                });
                QString seen;
                for (const PdfProbe::Word &word : words)
                    if (word.text.contains(number))
                        seen += QStringLiteral(" '%1' at %2,%3")
                                    .arg(word.text)
                                    .arg(word.mm.x())
                                    .arg(word.mm.y());
                QVERIFY2(found == 1, qPrintable(QStringLiteral("card %1 box %2 in %3,%4:%5")
                                                    .arg(card)
                                                    .arg(box)
                                                    .arg(area.x())
                                                    .arg(area.y())
                                                    .arg(seen)));
            }
        }

        // The first page: the cards' outlines, 5 mm apart, whole, and the
        // grid centred in the printable area.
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

        // Cut marks at every corner, outside the card and clear of it.
        for (const auto &[left, right] : across) {
            for (const auto &[top, bottom] : down) {
                for (const double x : {left, right}) {
                    for (const double y : {top, bottom}) {
                        const double out = 1.25;
                        const double dx = x == left ? -out : out;
                        const double dy = y == top ? -out : out;
                        QVERIFY2(darkNear(page, x + dx, y) && darkNear(page, x, y + dy),
                                 qPrintable(QStringLiteral("corner %1,%2").arg(x).arg(y)));
                    }
                }
            }
        }
        // Nothing in the middle of the gap between two cards.
        const double gapX = (across[0].second + across[1].first) / 2;
        QVERIFY(!darkNear(page, gapX, down[0].first + 20));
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
        QVERIFY2(qAbs(painted.width() - CardWidthMm) < 0.5,
                 qPrintable(QString::number(painted.width())));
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
