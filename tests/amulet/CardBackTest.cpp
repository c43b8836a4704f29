// The practitioner's back of a card: what it shows stays 3 mm inside the cut
// line, the QR code reads back as the link (zbarimg, from a 300-dpi picture),
// the logo is drawn from PNG and SVG and left out when it cannot be read, and
// empty details draw nothing.

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>

#include "CardBack.h"
#include "PdfProbe.h"

Q_DECLARE_METATYPE(PractitionerDetails)

namespace {

constexpr qreal Dpi = 300;
constexpr qreal PixelsPerMm = Dpi / 25.4;
// The card lies this far inside the picture, as a card does on a sheet.
constexpr qreal AroundMm = 5;

const QSizeF Wallet(85, 55);
const QSizeF SheetCard(213 * 25.4 / 96, 272 * 25.4 / 96);
// What a sheet card has left under its square for a back on the same side.
const QSizeF Strip(213 * 25.4 / 96, 24);

const QString LongLink = QStringLiteral(
    "https://example.org/practitioners/pandit-ravi-sharma/appointments?"
    "service=yantra-consultation&language=hi&city=Varanasi&ref=card-back-2026&utm_source=card");

struct Back {
    QImage picture;
    QRect card; // in the picture's pixels
};

Back backOf(const PractitionerDetails &details, const QSizeF &cardMm)
{
    const QRectF card(AroundMm * PixelsPerMm, AroundMm * PixelsPerMm, cardMm.width() * PixelsPerMm,
                      cardMm.height() * PixelsPerMm);
    QImage picture((card.size() + QSizeF(2, 2) * AroundMm * PixelsPerMm).toSize(),
                   QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    BackPainter(details).draw(painter, card, PixelsPerMm);
    painter.end();
    return {picture, card.toRect()};
}

// The pixels the painter touched.
QRect inkOf(const QImage &picture, const std::function<bool(QRgb)> &ink)
{
    int left = picture.width(), top = picture.height(), right = -1, bottom = -1;
    for (int y = 0; y < picture.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if (ink(line[x])) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

bool notWhite(QRgb pixel)
{
    return pixel != qRgb(255, 255, 255);
}

bool logoRed(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) < 80 && qBlue(pixel) < 80;
}

// Ink outside the card less its 3 mm, as a text; empty when there is none
// (an edge pixel of smoothing aside).
QString outsideSafeMargin(const Back &back)
{
    const QRect ink = inkOf(back.picture, notWhite);
    const int margin = qRound(3 * PixelsPerMm) - 1;
    const QRect safe = back.card.adjusted(margin, margin, -margin, -margin);
    if (ink.isNull() || safe.contains(ink))
        return {};
    return QStringLiteral("ink %1,%2 %3x%4 outside %5,%6 %7x%8")
        .arg(ink.x())
        .arg(ink.y())
        .arg(ink.width())
        .arg(ink.height())
        .arg(safe.x())
        .arg(safe.y())
        .arg(safe.width())
        .arg(safe.height());
}

// zbarimg's reading of the picture; empty when it finds no code.
QString decode(const QImage &picture)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("back.png"));
    if (!picture.save(file))
        return {};
    return QString::fromUtf8(
               PdfProbe::run(QStringLiteral("zbarimg"),
                             {QStringLiteral("--quiet"), QStringLiteral("--raw"), file}))
        .chopped(1);
}

} // namespace

class CardBackTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        // A red logo, wider than tall, as a PNG and as an SVG.
        QImage png(120, 60, QImage::Format_ARGB32);
        png.fill(Qt::transparent);
        {
            QPainter painter(&png);
            painter.fillRect(QRect(0, 0, 120, 60), QColor(220, 20, 20));
        }
        QVERIFY(png.save(logo("logo.png")));
        QSvgGenerator svg;
        svg.setFileName(logo("logo.svg"));
        svg.setSize(QSize(120, 60));
        svg.setViewBox(QRect(0, 0, 120, 60));
        {
            QPainter painter(&svg);
            painter.fillRect(QRect(0, 0, 120, 60), QColor(220, 20, 20));
        }
        QFile broken(logo("broken.png"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a picture\n");
    }

    void qrCodeReadsBackAsTheLink_data()
    {
        QTest::addColumn<QSizeF>("cardMm");
        QTest::addColumn<PractitionerDetails>("details");
        // For a code alone on the back, which is then all the ink: the width
        // of its modules (without the quiet zone) at least.
        QTest::addColumn<qreal>("aloneAtLeastMm");
        const QString shortLink = QStringLiteral("https://example.org/ravi");
        QTest::newRow("wallet card, link alone")
            << Wallet << PractitionerDetails{{}, {}, {}, shortLink} << 15.0;
        QTest::newRow("wallet card, long link alone")
            << Wallet << PractitionerDetails{{}, {}, {}, LongLink} << 15.0;
        // 18 mm high inside the margin: the code takes that height.
        QTest::newRow("strip under the square, link alone")
            << Strip << PractitionerDetails{{}, {}, {}, shortLink} << 12.0;
        QTest::newRow("wallet card, everything")
            << Wallet
            << PractitionerDetails{QStringLiteral("Pandit Ravi Sharma"),
                                   QStringLiteral("+91 542 123 4567 · ravi@example.org"),
                                   logo("logo.png"), shortLink}
            << 0.0;
        QTest::newRow("wallet card, name and long link")
            << Wallet << PractitionerDetails{QStringLiteral("Ravi"), {}, {}, LongLink} << 0.0;
        QTest::newRow("sheet card, long link and logo")
            << SheetCard
            << PractitionerDetails{QStringLiteral("Pandit Ravi Sharma"), QStringLiteral("Varanasi"),
                                   logo("logo.svg"), LongLink}
            << 0.0;
        QTest::newRow("strip under the square, name and contact")
            << Strip
            << PractitionerDetails{QStringLiteral("Pandit Ravi Sharma"),
                                   QStringLiteral("ravi@example.org"),
                                   {},
                                   shortLink}
            << 0.0;
    }

    void qrCodeReadsBackAsTheLink()
    {
        QFETCH(QSizeF, cardMm);
        QFETCH(PractitionerDetails, details);
        QFETCH(qreal, aloneAtLeastMm);

        const Back back = backOf(details, cardMm);

        QCOMPARE(decode(back.picture), details.link);
        if (aloneAtLeastMm > 0) {
            const QRect code = inkOf(back.picture, notWhite);
            QVERIFY2(code.width() >= aloneAtLeastMm * PixelsPerMm &&
                         qAbs(code.width() - code.height()) <= 2,
                     qPrintable(QStringLiteral("%1x%2").arg(code.width()).arg(code.height())));
        }
        const QString outside = outsideSafeMargin(back);
        QVERIFY2(outside.isEmpty(), qPrintable(outside));
    }

    // Texts too long for the card get smaller and wrap as the captions do;
    // nothing reaches into the margin, whatever the card.
    void textsStayInsideTheSafeMargin_data()
    {
        QTest::addColumn<QSizeF>("cardMm");
        QTest::addColumn<PractitionerDetails>("details");
        const QString longName = QStringLiteral(
            "Shri Pandit Ravishankar Venkataraman Subrahmanya Sharma Shastri Jyotishacharya");
        const QString longContact = QStringLiteral(
            "Temple Road 12, near the old well, Assi Ghat, Varanasi 221005, Uttar Pradesh, "
            "+91 542 123 4567, ravi.sharma.jyotish@example.org");
        QTest::newRow("wallet card, long name and contact")
            << Wallet << PractitionerDetails{longName, longContact, {}, {}};
        QTest::newRow("sheet card, long name, contact and logo")
            << SheetCard << PractitionerDetails{longName, longContact, logo("logo.png"), {}};
        QTest::newRow("sheet card, Devanagari")
            << SheetCard
            << PractitionerDetails{QStringLiteral("पंडित रविशंकर शर्मा शास्त्री"),
                                   QStringLiteral("अस्सी घाट, वाराणसी · +91 542 123 4567"),
                                   {},
                                   {}};
        QTest::newRow("strip, long name and link")
            << Strip << PractitionerDetails{longName, longContact, {}, LongLink};
    }

    void textsStayInsideTheSafeMargin()
    {
        QFETCH(QSizeF, cardMm);
        QFETCH(PractitionerDetails, details);

        const Back back = backOf(details, cardMm);

        QVERIFY(!inkOf(back.picture, notWhite).isNull());
        const QString outside = outsideSafeMargin(back);
        QVERIFY2(outside.isEmpty(), qPrintable(outside));
    }

    // The logo is drawn from either format, above the name; one that cannot
    // be read is left out and the rest is drawn as usual.
    void logoInEitherFormat_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("PNG") << logo("logo.png") << true;
        QTest::newRow("SVG") << logo("logo.svg") << true;
        QTest::newRow("PNG that is not a picture") << logo("broken.png") << false;
        QTest::newRow("SVG no longer there") << logo("gone.svg") << false;
    }

    void logoInEitherFormat()
    {
        QFETCH(QString, file);
        QFETCH(bool, drawn);

        const Back back =
            backOf({QStringLiteral("Pandit Ravi Sharma"), QStringLiteral("Varanasi"), file, {}},
                   SheetCard);

        const QRect red = inkOf(back.picture, logoRed);
        const QRect text =
            inkOf(back.picture, [](QRgb pixel) { return qGray(pixel) < 100 && !logoRed(pixel); });
        QVERIFY(!text.isNull());
        QCOMPARE(!red.isNull(), drawn);
        if (drawn) {
            // Its own shape, and over the texts.
            QVERIFY2(qAbs(qreal(red.width()) / red.height() - 2) < 0.1,
                     qPrintable(QStringLiteral("%1x%2").arg(red.width()).arg(red.height())));
            QVERIFY(red.bottom() < text.top());
        }
        const QString outside = outsideSafeMargin(back);
        QVERIFY2(outside.isEmpty(), qPrintable(outside));
    }

    void emptyDetailsDrawNothing_data()
    {
        QTest::addColumn<PractitionerDetails>("details");
        QTest::newRow("nothing entered") << PractitionerDetails{};
        QTest::newRow("only a logo that cannot be read")
            << PractitionerDetails{{}, {}, logo("broken.png"), {}};
    }

    void emptyDetailsDrawNothing()
    {
        QFETCH(PractitionerDetails, details);
        for (const QSizeF &card : {Wallet, SheetCard})
            QCOMPARE(inkOf(backOf(details, card).picture, notWhite), QRect());
    }

private:
    QString logo(const char *name) const { return m_folder.filePath(QString::fromLatin1(name)); }

    QTemporaryDir m_folder;
};

QTEST_MAIN(CardBackTest)
#include "CardBackTest.moc"
