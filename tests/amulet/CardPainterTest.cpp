// The card painter: every output draws the same card, and the fits it keeps
// are the fits it would measure.

#include <QMimeData>
#include <QPageLayout>
#include <QPageSize>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

#include "CardPainter.h"
#include "CardPicture.h"
#include "CardPixels.h"
#include "Fonts.h"
#include "PdfPrintTarget.h"
#include "PdfProbe.h"
#include "SquareCopy.h"
#include "TextFitCache.h"
#include "Unit3.h"

Q_DECLARE_METATYPE(CardTexts)

namespace {

constexpr int Dpi = PdfProbe::RenderDpi;
constexpr qreal Scale = Dpi / PrintTarget::ScreenDpi;
// How far a hinted glyph's edge may lie from its outline's, in 300-dpi pixels.
constexpr int HintedReach = 2;

// The sheet's own paint, as a screen of 300 dpi shows it.
QImage onScreen(TForm3 &sheet, const QSize &size)
{
    QImage screen(size, QImage::Format_RGB32);
    screen.setDevicePixelRatio(Scale);
    screen.fill(Qt::white);
    sheet.render(&screen);
    screen.setDevicePixelRatio(1);
    return screen;
}

QImage svgOf(const QByteArray &svg, const QSize &size)
{
    QSvgRenderer renderer(svg);
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    renderer.render(&painter, QRectF(QPointF(), QSizeF(CardPainter::CardPixels) * Scale));
    return picture;
}

QString strayText(const CardPixels::StrayInk &stray)
{
    return QStringLiteral("%1 stray ink pixels, the first at %2,%3")
        .arg(stray.count)
        .arg(stray.first.x())
        .arg(stray.first.y());
}

} // namespace

class CardPainterTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Qt draws the first glyphs at a new scale from their outlines and
        // later ones from its glyph cache, which smooths a few edges a shade
        // differently: every output below finds the cache filled.
        for (const CardPixels::Amulet &amulet : CardPixels::amulets())
            CardPixels::pngOf(amulet.card, Dpi);
        Form3 = new TForm3(nullptr);
        // Drawn once on a screen of 96 dpi, so the outputs below at 300 dpi
        // use the fits kept from then.
        Form3->setCard(CardPixels::amulets()[2].card);
        QVERIFY(!Form3->grab().isNull());
    }
    void cleanupTestCase()
    {
        delete Form3;
        Form3 = nullptr;
    }

    void everyOutputDrawsTheSameCard_data()
    {
        QTest::addColumn<CardTexts>("card");
        for (const CardPixels::Amulet &amulet : CardPixels::amulets())
            QTest::newRow(amulet.name) << amulet.card;
    }

    // At 300 dpi: the PNG export, the clipboard's picture and the sheet on
    // screen are the same bitmap; the Save as PDF file (rasterised by
    // poppler) and the SVG export (by Qt SVG) have the same ink up to the
    // edges their renderers smooth.
    void everyOutputDrawsTheSameCard()
    {
        QFETCH(CardTexts, card);
        const QImage png = CardPixels::pngOf(card, Dpi);
        QCOMPARE(png.size(), QSize(666, 850));
        QVERIFY2(CardPixels::inkCount(png) > 20000, "the card is drawn");

        Form3->setCard(card);
        QCOMPARE(onScreen(*Form3, png.size()), png);
        const QImage clipboard = SquareCopy::cardMimeData()->imageData().value<QImage>();
        QCOMPARE(clipboard.convertToFormat(QImage::Format_RGB32), png);

        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("card.pdf"));
        PdfPrintTarget pdf(
            file, QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        Form3->writeSquareOf(card, pdf);
        const QImage page = PdfProbe(file).render();
        QVERIFY(!page.isNull());
        const CardPixels::StrayInk pdfStray =
            CardPixels::strayInk(page.copy(QRect(QPoint(), png.size())), png);
        QVERIFY2(pdfStray.count == 0, qPrintable(strayText(pdfStray)));

        const CardPicture picture(CardPainter::CardPixels,
                                  [](QPainter &painter, qreal scaleX, qreal scaleY) {
                                      Form3->drawSheet(painter, scaleX, scaleY);
                                  });
        // Qt hints the glyphs it draws on a bitmap, snapping their heights to
        // whole pixels; the SVG's glyphs are outlines, drawn as they are.
        const CardPixels::StrayInk svgStray = CardPixels::strayInk(
            svgOf(picture.svg(card.documentTitle, {}), png.size()), png, HintedReach);
        QVERIFY2(svgStray.count == 0, qPrintable(strayText(svgStray)));
    }

    // One text in places that fit it differently: a kept fit is only reused
    // where everything it depends on is the same.
    void keptFitsAreTheFitsOfTheirPlace_data()
    {
        QTest::addColumn<int>("pair");
        for (int pair = 0; pair < int(fitPairs().size()); ++pair)
            QTest::newRow(fitPairs()[std::size_t(pair)].name) << pair;
    }

    void keptFitsAreTheFitsOfTheirPlace()
    {
        QFETCH(int, pair);
        const FitPair &places = fitPairs()[std::size_t(pair)];
        const QString text = QString::fromUtf8(places.text);
        const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine;
        const auto measure = [&](const FitPlace &at) {
            return at.fit.layout(at.font, flags, text, at.place);
        };
        const TextFit::Drawing first = measure(places.first);
        const TextFit::Drawing measured = measure(places.second);
        QVERIFY(measured.rect != first.rect || measured.font != first.font);

        TextFitCache cache;
        cache.layout(places.first.fit, places.first.font, flags, text, places.first.place);
        const TextFit::Drawing kept =
            cache.layout(places.second.fit, places.second.font, flags, text, places.second.place)
                .drawing;
        QCOMPARE(kept.font, measured.font);
        QCOMPARE(kept.rect, measured.rect);
        QCOMPARE(kept.text, measured.text);
        QCOMPARE(kept.flags, measured.flags);
    }

private:
    struct FitPlace {
        TextFit fit;
        QFont font;
        QRect place;
    };
    struct FitPair {
        const char *name;
        const char *text;
        FitPlace first;
        FitPlace second;
    };
    static const std::vector<FitPair> &fitPairs()
    {
        static const std::vector<FitPair> pairs = [] {
            const QFont numbers = CardPainter::numberFont();
            const auto box = [](int width, const QFont &font) {
                const QRect place(0, 0, width, 46);
                return FitPlace{TextFit(place, 1, false, TextFit::Placement::Centred), font, place};
            };
            const QRect line = CardPainter::Places.line1;
            return std::vector<FitPair>{
                {"a wider box", "123456789", box(45, numbers), box(90, numbers)},
                {"a smaller font", "12", box(45, numbers), box(45, garamondFont(20, true))},
                {"a fit that may not wrap",
                 "Protection of the house, the garden, the orchard and the well",
                 {CardPainter::lineFit(line), CardPainter::lineFont(), line},
                 {TextFit(QRect(2, line.y(), 209, 60), 8, false), CardPainter::lineFont(), line}}};
        }();
        return pairs;
    }
};

QTEST_MAIN(CardPainterTest)
#include "CardPainterTest.moc"
