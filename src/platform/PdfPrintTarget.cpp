#include "PdfPrintTarget.h"

#include <QCoreApplication>
#include <QDir>
#include <QPdfWriter>
#include <QTemporaryDir>

// Only qpdf's present interface, without its old pointer type.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>

#include "FileWriter.h"

namespace {

constexpr int PdfDpi = 1200;

QString cannotWrite(const QString &fileName, const QString &reason)
{
    return QCoreApplication::translate("FileWriter", "Cannot write %1: %2")
        .arg(QDir::toNativeSeparators(fileName), reason);
}

// qpdf's output into the file being written, in blocks: qpdf hands over a
// few bytes at a time, and the file below is unbuffered so that a failing
// write reports its reason at once. A failed write ends the rewrite with the
// file's own reason.
class DevicePipeline : public Pipeline {
public:
    DevicePipeline(QIODevice &device, const QString &fileName)
        : Pipeline("Amuletta PDF file", nullptr), m_device(device), m_fileName(fileName)
    {
        m_block.reserve(BlockBytes);
    }

    void write(unsigned char const *data, size_t length) override
    {
        m_block.append(reinterpret_cast<const char *>(data), qsizetype(length));
        if (m_block.size() >= BlockBytes)
            writeBlock();
    }
    void finish() override { writeBlock(); }

private:
    static constexpr qsizetype BlockBytes = 64 * 1024;

    void writeBlock()
    {
        if (m_device.write(m_block) != m_block.size())
            throw FileWriteError(cannotWrite(m_fileName, m_device.errorString()).toStdString());
        m_block.clear();
    }

    QIODevice &m_device;
    QString m_fileName;
    QByteArray m_block;
};

// Asks every viewer to print the pages at their actual size, so that cards
// cut from a printed PDF have the size they were drawn at; viewers otherwise
// shrink a page to their printer's printable area. Qt's writer has no way to
// say so: qpdf adds it to the document catalogue and writes the file again,
// copying every stream as Qt compressed it (embedded fonts included).
void writeActualSize(const QString &qtPdf, QIODevice &file, const QString &fileName)
{
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        pdf.processFile(QFile::encodeName(qtPdf).constData());
        QPDFObjectHandle root = pdf.getRoot();
        QPDFObjectHandle preferences = root.getKey("/ViewerPreferences");
        if (!preferences.isDictionary())
            preferences = QPDFObjectHandle::newDictionary();
        preferences.replaceKey("/PrintScaling", QPDFObjectHandle::newName("/None"));
        root.replaceKey("/ViewerPreferences", preferences);

        DevicePipeline output(file, fileName);
        QPDFWriter writer(pdf);
        writer.setOutputPipeline(&output);
        // PrintScaling came with PDF 1.6.
        writer.setMinimumPDFVersion("1.6");
        writer.setDecodeLevel(qpdf_dl_none);
        writer.setCompressStreams(false);
        writer.setObjectStreamMode(qpdf_o_preserve);
        writer.write();
    } catch (const FileWriteError &) {
        throw;
    } catch (const std::exception &error) {
        throw FileWriteError(
            cannotWrite(fileName, QString::fromLocal8Bit(error.what())).toStdString());
    }
}

} // namespace

PdfPrintTarget::PdfPrintTarget(const QString &fileName, const QPageLayout &layout, Output output)
    : m_fileName(fileName), m_layout(layout), m_output(output)
{
}

void PdfPrintTarget::printPage(const PageDrawing &drawing)
{
    printPages([&](QPainter &painter, qreal scaleX, qreal scaleY) {
        drawing(painter, scaleX, scaleY);
        return false;
    });
}

// Qt's writer fills a file in a temporary folder, which qpdf reads and
// writes again as the target. A document goes to a temporary file beside the
// target that replaces it only once it is complete; any failure leaves
// neither a partial file nor a changed one. A spool file is new and is
// removed on any failure.
void PdfPrintTarget::printPages(const PagesDrawing &drawing)
{
    const QTemporaryDir work(QDir(QDir::tempPath()).filePath(QStringLiteral("amuletta-XXXXXX")));
    if (!work.isValid())
        throw FileWriteError(cannotWrite(m_fileName, work.errorString()).toStdString());
    const QString qtPdf = work.filePath(QStringLiteral("qt.pdf"));
    writeSpoolFile(
        qtPdf,
        [&](QIODevice &file) {
            QPdfWriter writer(&file);
            writer.setResolution(PdfDpi);
            // A job that asks for its own paper (a card stock's) gets it, its
            // painter starting at the paper's corner when it has no margins.
            const QPageLayout layout = jobPage().value_or(m_layout);
            writer.setPageLayout(layout);
            writer.setTitle(documentTitle());
            writer.setCreator(QStringLiteral("Amuletta 2.0"));
            QPainter painter;
            if (!painter.begin(&writer))
                throw FileWriteError(
                    QCoreApplication::translate("PdfPrintTarget",
                                                "Cannot write %1: the PDF writer did not start")
                        .arg(QDir::toNativeSeparators(m_fileName))
                        .toStdString());
            const qreal scaleX = writer.logicalDpiX() / ScreenDpi;
            const qreal scaleY = writer.logicalDpiY() / ScreenDpi;
            // Each page drawn through the calibration, if there is one; with
            // alternating backs every second page by the back offset.
            const QRectF paper = layout.fullRect(QPageLayout::Millimeter);
            const QRectF printable = layout.paintRect(QPageLayout::Millimeter);
            const QPointF originMm = printable.topLeft() - paper.topLeft();
            const qreal dotsPerMm = writer.logicalDpiX() / 25.4;
            auto drawPage = [&, page = 0]() mutable {
                if (calibration())
                    painter.setWorldTransform(calibration()->correction(
                        originMm, dotsPerMm, alternateBacks() && page % 2 == 1));
                ++page;
                return drawing(painter, scaleX, scaleY);
            };
            while (drawPage())
                writer.newPage();
            if (!painter.end())
                throw FileWriteError(cannotWrite(m_fileName, file.errorString()).toStdString());
        },
        m_fileName);
    const auto write = [&](QIODevice &file) { writeActualSize(qtPdf, file, m_fileName); };
    if (m_output == Output::Spool)
        writeSpoolFile(m_fileName, write);
    else
        writeFileWhole(m_fileName, write);
}
