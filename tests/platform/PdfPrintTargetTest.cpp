// The PDF target: every file it writes, a document or a spool file, asks to
// be printed at actual size, keeps its fonts embedded and is valid; a job
// that fails leaves nothing behind.

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <stdexcept>

#include "FileSizeLimited.h"
#include "FileWriter.h"
#include "Fonts.h"
#include "PdfPrintTarget.h"
#include "PdfProbe.h"

namespace {

const QPageLayout A4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(5, 5, 5, 5),
                     QPageLayout::Millimeter);

// Pages with text in both of the program's typefaces, so that fonts are
// embedded, and a square of lines.
PrintTarget::PagesDrawing pages(int count)
{
    return [count, page = 0](QPainter &painter, qreal scaleX, qreal scaleY) mutable {
        painter.scale(scaleX, scaleY);
        painter.setFont(sansSerifFont(11));
        painter.drawText(QPointF(10, 20), QStringLiteral("Anna, Personal Yantra %1").arg(page));
        painter.setFont(garamondFont(27, true));
        painter.drawText(QPointF(10, 60), QStringLiteral("20 5 17"));
        painter.drawRect(QRectF(10, 80, 100, 100));
        painter.resetTransform();
        return ++page < count;
    };
}

QStringList leftovers(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

} // namespace

class PdfPrintTargetTest : public QObject {
    Q_OBJECT

private slots:
    // Qt's own file goes to the temporary folder: the test's, to see that it
    // is removed.
    void initTestCase()
    {
        QVERIFY(m_temporary.isValid());
        qputenv("TMPDIR", m_temporary.path().toUtf8());
        QCOMPARE(QDir::tempPath(), QDir(m_temporary.path()).canonicalPath());
    }

    void cleanup() { QCOMPARE(leftovers(m_temporary.path()), QStringList()); }

    void everyFileAsksForActualSize_data()
    {
        QTest::addColumn<PdfPrintTarget::Output>("output");
        QTest::addColumn<int>("count");
        QTest::newRow("document of one page") << PdfPrintTarget::Output::Document << 1;
        QTest::newRow("document of three pages") << PdfPrintTarget::Output::Document << 3;
        QTest::newRow("spool file") << PdfPrintTarget::Output::Spool << 2;
    }

    void everyFileAsksForActualSize()
    {
        QFETCH(PdfPrintTarget::Output, output);
        QFETCH(int, count);
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("cards.pdf"));
        PdfPrintTarget target(file, A4, output);
        target.setDocumentTitle(QStringLiteral("Anna - Personal Yantra"));

        target.printPages(pages(count));

        const PdfProbe pdf(file);
        const QString faults = pdf.actualSizeFaults();
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
        QCOMPARE(pdf.pages(), count);
        QVERIFY2(pdf.text().contains(QStringLiteral("Anna, Personal Yantra %1").arg(count - 1)),
                 qPrintable(pdf.text()));
        // What Qt wrote about the document is still there.
        const QString info = QString::fromUtf8(PdfProbe::run(QStringLiteral("pdfinfo"), {file}));
        QVERIFY2(
            info.contains(QRegularExpression(QStringLiteral("Title: +Anna - Personal Yantra\n"))) &&
                info.contains(QRegularExpression(QStringLiteral("Creator: +Amuletta 2.0\n"))) &&
                info.contains(QRegularExpression(
                    QStringLiteral("Page size: +595(\\.\\d+)? x 84[12](\\.\\d+)? pts"))),
            qPrintable(info));
        QCOMPARE(leftovers(folder.path()), QStringList{QStringLiteral("cards.pdf")});
    }

    // A drawing that ends the job, and a disk too full for the file: an
    // existing file keeps its bytes, and no file of the job is left.
    void failedJobLeavesNothing_data()
    {
        QTest::addColumn<bool>("drawingFails");
        QTest::newRow("drawing ends the job") << true;
        QTest::newRow("disk full") << false;
    }

    void failedJobLeavesNothing()
    {
        QFETCH(bool, drawingFails);
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("cards.pdf"));
        QFile existing(file);
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("keep me");
        existing.close();
        PdfPrintTarget target(file, A4);

        QString error;
        try {
            std::optional<FileSizeLimited> full;
            if (!drawingFails)
                full.emplace(4096);
            target.printPages([&](QPainter &painter, qreal scaleX, qreal scaleY) {
                pages(2)(painter, scaleX, scaleY);
                if (drawingFails)
                    throw std::runtime_error("the card source failed");
                return false;
            });
        } catch (const std::runtime_error &thrown) {
            error = QString::fromUtf8(thrown.what());
        }

        QCOMPARE(error, drawingFails ? QStringLiteral("the card source failed")
                                     : QStringLiteral("Cannot write %1: File too large").arg(file));
        QVERIFY(existing.open(QIODevice::ReadOnly));
        QCOMPARE(existing.readAll(), QByteArray("keep me"));
        QCOMPARE(leftovers(folder.path()), QStringList{QStringLiteral("cards.pdf")});
    }

private:
    QTemporaryDir m_temporary;
};

QTEST_MAIN(PdfPrintTargetTest)
#include "PdfPrintTargetTest.moc"
