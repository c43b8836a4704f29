/*
 * Compares card sheet layouts with hand-entered expected geometry, then checks rules that hold
 * across the whole list from cardStocks(). Each data row gives its lengths in inches, points or
 * millimetres, and the test multiplies them by the row's factor to reach the millimetres that the
 * stock's fields hold. The second test needs no expected figures: it holds each template sheet
 * against its own paper size.
 */
#include <QPageSize>
#include <QSet>
#include <QTest>

#include "CardStock.h"

// The stock table against the makers' published geometry, and every stock's
// sheet against its own paper.
class CardStockTest : public QObject {
    Q_OBJECT

private slots:
    void templatesHaveTheirPublishedGeometry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPageSize::PageSizeId>("paper");
        QTest::addColumn<bool>("sideways");
        // In inches for US stocks, millimetres for the others.
        QTest::addColumn<double>("unit");
        // Lengths from here to pitch are in the row's own unit, and unit is the number of
        // millimetres in it: a top of 0.5 with 25.4 means 12.7 mm.
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("left");
        QTest::addColumn<QSizeF>("card");
        // The step from one card to the next, gap included, so it equals the card size where cards
        // touch.
        QTest::addColumn<QSizeF>("pitch");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        const double in = 25.4;
        for (const char *name :
             {"avery-5371", "avery-8371", "avery-5376", "avery-5377", "avery-28371"})
            QTest::newRow(name) << QString::fromLatin1(name) << QPageSize::Letter << false << in
                                << 0.5 << 0.75 << QSizeF(3.5, 2) << QSizeF(3.5, 2) << 2 << 5;
        // The same sheet turned: five cards of 2 in and two margins of 0.5 in make 11 in across,
        // and two of 3.5 in with margins of 0.75 in make 8.5 in down.
        QTest::newRow("avery-5371 fed sideways for tall cards")
            << "avery-5371-tall" << QPageSize::Letter << true << in << 0.75 << 0.5 << QSizeF(2, 3.5)
            << QSizeF(2, 3.5) << 5 << 2;
        // The maker gives these in points.
        const double pt = 25.4 / 72;
        QTest::newRow("avery-l7414")
            << "avery-l7414" << QPageSize::A4 << false << pt << 52.44 << 42.51
            << QSizeF(255.1, 147.4) << QSizeF(255.1, 147.4) << 2 << 5;
        // Only the columns have a gap here: 264 - 246.6 = 17.4 pt, about 6.1 mm.
        QTest::newRow("avery-j8414") << "avery-j8414" << QPageSize::A4 << false << pt << 57.89
                                     << 42.0 << QSizeF(246.6, 144) << QSizeF(264, 144) << 2 << 5;
        QTest::newRow("A4, 10 of 85 x 55") << "a4-10" << QPageSize::A4 << false << 1.0 << 11.0
                                           << 20.0 << QSizeF(85, 55) << QSizeF(85, 55) << 2 << 5;
        // Across: 15 + 85 + 10 + 85 + 15 = 210 mm, the width of A4, where 10 is the pitch less the
        // card.
        QTest::newRow("A4, 8 of 85 x 55") << "a4-8" << QPageSize::A4 << false << 1.0 << 23.5 << 15.0
                                          << QSizeF(85, 55) << QSizeF(95, 65) << 2 << 4;
        QTest::newRow("Letter, 8 of 3.5 x 2 in")
            << "letter-8" << QPageSize::Letter << false << in << 0.75 << 0.5 << QSizeF(3.5, 2)
            << QSizeF(4, 2.5) << 2 << 4;
        QTest::newRow("Letter, 12 of 2 x 3.5 in")
            << "letter-12" << QPageSize::Letter << false << in << 0.25 << 0.25 << QSizeF(2, 3.5)
            << QSizeF(2, 3.5) << 4 << 3;
        QTest::newRow("A4, 12 of 2 x 3.5 in")
            << "a4-12" << QPageSize::A4 << false << 1.0 << 15.15 << 3.4 << QSizeF(50.8, 88.9)
            << QSizeF(50.8, 88.9) << 4 << 3;
    }
    void templatesHaveTheirPublishedGeometry()
    {
        QFETCH(QString, name);
        QFETCH(QPageSize::PageSizeId, paper);
        QFETCH(bool, sideways);
        QFETCH(double, unit);
        QFETCH(double, top);
        QFETCH(double, left);
        QFETCH(QSizeF, card);
        QFETCH(QSizeF, pitch);
        QFETCH(int, columns);
        QFETCH(int, rows);
        const CardStock *stock = findCardStock(name);
        // A null stock ends the test here, before it is dereferenced below.
        QVERIFY(stock);
        QCOMPARE(stock->kind, CardStock::Kind::Template);
        QCOMPARE(stock->paper, paper);
        QCOMPARE(stock->orientation == QPageLayout::Landscape, sideways);
        // Allows for figures rounded in another unit: 52.44 pt comes to 18.4997 mm, which still
        // matches 18.5.
        const auto near = [](double mm, double expected) { return qAbs(mm - expected) < 0.05; };
        QVERIFY2(near(stock->topMm, top * unit), qPrintable(QString::number(stock->topMm)));
        QVERIFY2(near(stock->leftMm, left * unit), qPrintable(QString::number(stock->leftMm)));
        QVERIFY(near(stock->cardMm.width(), card.width() * unit));
        QVERIFY(near(stock->cardMm.height(), card.height() * unit));
        QVERIFY(near(stock->pitchXMm, pitch.width() * unit));
        QVERIFY(near(stock->pitchYMm, pitch.height() * unit));
        QCOMPARE(stock->columns, columns);
        QCOMPARE(stock->rows, rows);
    }

    // Every template's cards lie on its paper without overlapping, and the
    // names are unique (as --stock takes them).
    void everySheetFitsItsPaper()
    {
        QSet<QString> names;
        for (const CardStock &stock : cardStocks()) {
            QVERIFY2(!names.contains(stock.name), qPrintable(stock.name));
            names.insert(stock.name);
            QVERIFY(stock.title && *stock.title);
            // Other kinds have only their name and title checked.
            if (stock.kind != CardStock::Kind::Template)
                continue;
            const QRectF paper(QPointF(), stock.paperMm());
            QVERIFY2(paper.contains(stock.blockMm()), qPrintable(stock.name));
            // Equal is allowed, since touching cards do not overlap.
            QVERIFY2(stock.pitchXMm >= stock.cardMm.width() &&
                         stock.pitchYMm >= stock.cardMm.height(),
                     qPrintable(stock.name));
        }
        QVERIFY(findCardStock(QStringLiteral("one")) && findCardStock(QStringLiteral("fit")));
        // The start of a name is not enough to find a stock.
        QVERIFY(!findCardStock(QStringLiteral("avery")));
    }
};

QTEST_APPLESS_MAIN(CardStockTest)
#include "CardStockTest.moc"
