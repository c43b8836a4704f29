// The calibration on a PDF file: a page is moved and scaled only when a
// calibration was set on its target, fronts by the offset and, with
// alternating backs, every second page by the back offset.

#include <QPageSize>
#include <QTemporaryDir>
#include <QTest>

#include "CornerMarks.h"
#include "PdfPrintTarget.h"

// Lets QVariant carry the type, which the test's data column needs. The macro has to stand outside
// any namespace.
Q_DECLARE_METATYPE(PrinterCalibration)

namespace {

// The values fill the struct in the order its fields are declared, so a change of that order would
// silently mix them up. Offsets are in millimetres, scales in percent, with 100 leaving the size
// as it is.
PrinterCalibration calibrationOf(qreal x, qreal y, qreal scaleX, qreal scaleY, qreal backX,
                                 qreal backY)
{
    return PrinterCalibration{x, y, scaleX, scaleY, backX, backY};
}

} // namespace

class PdfCalibrationTest : public QObject {
    Q_OBJECT

private slots:
    void squaresLandWhereTheCalibrationPutsThem_data()
    {
        QTest::addColumn<bool>("calibrated");
        QTest::addColumn<PrinterCalibration>("calibration");
        QTest::addColumn<bool>("alternateBacks");
        QTest::addColumn<qreal>("marginMm");

        const PrinterCalibration shifted = calibrationOf(1.5, -2, 100, 100, -0.8, 1.2);
        const PrinterCalibration scaled = calibrationOf(0, 0, 101.5, 98, 0, 0);
        const PrinterCalibration both = calibrationOf(-1.2, 0.9, 99, 102, 2.1, -1.6);
        // Alternating backs are on here, yet page 2 must stay in place too: without a calibration
        // there is no back offset to apply.
        QTest::newRow("no calibration set") << false << PrinterCalibration{} << true << 0.0;
        QTest::newRow("offset, full page") << true << shifted << false << 0.0;
        QTest::newRow("offset, printable area inside margins") << true << shifted << false << 6.0;
        QTest::newRow("scale only") << true << scaled << false << 0.0;
        QTest::newRow("scale and offset inside margins") << true << both << false << 6.0;
        QTest::newRow("alternating backs") << true << both << true << 0.0;
        QTest::newRow("alternating backs inside margins") << true << shifted << true << 6.0;
    }

    void squaresLandWhereTheCalibrationPutsThem()
    {
        QFETCH(bool, calibrated);
        QFETCH(PrinterCalibration, calibration);
        QFETCH(bool, alternateBacks);
        QFETCH(qreal, marginMm);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString file = folder.filePath(QStringLiteral("sheet.pdf"));
        const QPageLayout page(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                               QMarginsF(marginMm, marginMm, marginMm, marginMm),
                               QPageLayout::Millimeter);
        // The full paper, 210 x 297 mm for A4, whatever the margins are, so the squares are
        // expected at the same places in rows with and without margins.
        const QSizeF paperMm = page.fullRect(QPageLayout::Millimeter).size();
        PdfPrintTarget target(file, page);
        target.setAlternateBacks(alternateBacks);
        // Skipped rather than called with a default calibration, so that the row tests a target on
        // which none was set. It has to precede printPages(), which does the drawing.
        if (calibrated)
            target.setCalibration(calibration);
        int pages = 0;
        target.printPages([&](QPainter &painter, qreal scaleX, qreal) {
            CornerMarks::draw(painter, scaleX, paperMm, QPointF(marginMm, marginMm));
            // True asks for another page: the count goes 1, 2, 3 and the third call returns false,
            // so the file has three pages.
            return ++pages < 3;
        });

        const CornerMarks::Squares intended = CornerMarks::intended(paperMm);
        for (int pageNumber = 1; pageNumber <= 3; ++pageNumber) {
            // Page 2 is the one back among the three. Page 3 is a front again and shows that the
            // back offset does not carry over to the pages after it.
            const bool back = alternateBacks && pageNumber == 2;
            const CornerMarks::Squares expected =
                calibrated ? CornerMarks::corrected(intended, calibration, back) : intended;
            const qreal miss =
                CornerMarks::largestMiss(CornerMarks::found(file, pageNumber), expected);
            // The tolerance is well below the smallest offset in the table, 0.8 mm, so an offset
            // left out or applied to the wrong side cannot pass.
            QVERIFY2(miss <= 0.15,
                     qPrintable(QStringLiteral("page %1 is %2 mm off").arg(pageNumber).arg(miss)));
        }
    }
};

QTEST_MAIN(PdfCalibrationTest)
#include "PdfCalibrationTest.moc"
