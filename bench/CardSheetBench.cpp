// Many cards into one PDF: the program's own path (CSV rows, the window's
// check, the card painter on full sheets, the whole-file writer) against a
// bare QPdfWriter loop that draws the same things per card at the same
// places: sixteen box outlines, sixteen numbers, two lines, and the page's
// cut marks. Prints the time per card and the peak resident memory of the
// process.
//
// The wallet modes do the same for wallet cards on the A4 stock of ten
// 85 x 55 mm cards (the stock's own paper, marks along the sheet's edges).
//
// usage: card_sheet_bench amuletta|bare|amuletta-wallet|bare-wallet ROWS OUT.pdf

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QLineF>
#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>

#include <cstdio>
#include <cstring>

#include "AmuletCsv.h"
#include "CardSheet.h"
#include "Fonts.h"
#include "PdfPrintTarget.h"

namespace {

const QPageLayout A4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(5, 5, 5, 5),
                     QPageLayout::Millimeter);

QByteArray csvRows(int rows)
{
    QByteArray csv("name,date\n");
    for (int i = 0; i < rows; ++i)
        csv += "Client " + QByteArray::number(i) + "," + QByteArray::number(1 + i % 28) + "/" +
               QByteArray::number(1 + i % 12) + "/19" + QByteArray::number(40 + i % 60) + "\n";
    return csv;
}

void runAmuletta(int rows, const QString &out, bool wallet)
{
    QByteArray csv = csvRows(rows);
    QBuffer input(&csv);
    input.open(QIODevice::ReadOnly);
    AmuletCsv amulets(input);
    amulets.readHeader();
    CardSheet sheet;
    PdfPrintTarget target(out, A4);
    sheet.writeCards(
        [&]() -> std::optional<CardTexts> {
            while (std::optional<CardRequest> request = amulets.next()) {
                MadeCard made = makeCard(*request);
                if (made.card)
                    return made.card;
            }
            return std::nullopt;
        },
        [&] {
            SheetOptions options;
            options.stock = wallet ? QStringLiteral("a4-10") : QStringLiteral("fit");
            options.layout = wallet ? CardLayout::Wallet : CardLayout::Sheet;
            return options;
        }(),
        target);
}

// Ten wallet cards a page where the stock a4-10 puts them: the card's white
// paper, the square scaled to the card's height less 3 mm margins, the two
// caption lines beside it, and the marks along the sheet's edges.
void runBareWallet(int rows, const QString &out)
{
    QFile file(out);
    file.open(QIODevice::WriteOnly);
    QPdfWriter writer(&file);
    writer.setResolution(1200);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(),
                                     QPageLayout::Millimeter));
    QPainter painter(&writer);
    const qreal perMm = 1200 / 25.4;
    const qreal scale = (49 * perMm) / 197; // the square's 197 pixels in 49 mm
    const QFont numbers = garamondFont(27, true);
    const QFont lines = sansSerifFont(11);
    const QPen ink(Qt::black, 1);
    const QPen marks(Qt::black, 0.1 * perMm, Qt::SolidLine, Qt::FlatCap);
    QRectF outlines[16];
    for (int box = 0; box < 16; ++box)
        outlines[box] = QRectF(0.5 + (box % 4) * 49, 0.5 + (box / 4) * 49, 49, 49);
    QList<QLineF> cutMarks;
    for (const qreal x : {20.0, 105.0, 190.0})
        cutMarks << QLineF(x * perMm, 0, x * perMm, 10 * perMm)
                 << QLineF(x * perMm, 287 * perMm, x * perMm, 297 * perMm);
    for (int row = 0; row <= 5; ++row) {
        const qreal y = (11 + row * 55) * perMm;
        cutMarks << QLineF(0, y, 19 * perMm, y) << QLineF(191 * perMm, y, 210 * perMm, y);
    }
    for (int card = 0; card < rows; ++card) {
        if (card > 0 && card % 10 == 0) {
            painter.setPen(marks);
            painter.drawLines(cutMarks);
            writer.newPage();
        }
        const int place = card % 10;
        const QPointF at((20 + (place % 2) * 85) * perMm, (11 + (place / 2) * 55) * perMm);
        painter.fillRect(QRectF(at, QSizeF(85 * perMm, 55 * perMm)), Qt::white);
        painter.save();
        painter.translate(at + QPointF(3 * perMm, 3 * perMm));
        painter.scale(scale, scale);
        painter.setPen(ink);
        painter.drawRects(outlines, 16);
        painter.setFont(numbers);
        for (int box = 0; box < 16; ++box)
            painter.drawText(QRectF((box % 4) * 49, (box / 4) * 49, 50, 50), Qt::AlignCenter,
                             QString::number(10 + box + card % 50));
        painter.setFont(lines);
        painter.drawText(QRectF(209, 80, 108, 13), Qt::AlignHCenter,
                         QStringLiteral("Client %1, Personal Yantra").arg(card));
        painter.drawText(QRectF(209, 95, 108, 13), Qt::AlignHCenter, QString());
        painter.restore();
    }
    painter.setPen(marks);
    painter.drawLines(cutMarks);
    painter.end();
}

void runBare(int rows, const QString &out)
{
    QFile file(out);
    file.open(QIODevice::WriteOnly);
    QPdfWriter writer(&file);
    writer.setResolution(1200);
    writer.setPageLayout(A4);
    QPainter painter(&writer);
    const qreal scale = 1200 / 96.0;
    const QFont numbers = garamondFont(27, true);
    const QFont lines = sansSerifFont(11);
    const qreal gap = 5 / 25.4 * 1200;
    const int perRow = 3, perPage = 9;
    const QPen ink(Qt::black, 1);
    const QPen marks(Qt::black, 0.1 / 25.4 * 1200, Qt::SolidLine, Qt::FlatCap);
    QRectF outlines[16];
    for (int box = 0; box < 16; ++box)
        outlines[box] = QRectF(7.5 + (box % 4) * 49, 6.5 + (box / 4) * 49, 49, 49);
    // A line out from each corner of each card; the same count as the
    // program's marks, placed more simply.
    QList<QLineF> cutMarks;
    for (int place = 0; place < perPage; ++place) {
        const QPointF at((place % perRow) * (213 * scale + gap),
                         (place / perRow) * (272 * scale + gap));
        for (int corner = 0; corner < 4; ++corner) {
            const QPointF c = at + QPointF((corner % 2) * 213 * scale, (corner / 2) * 272 * scale);
            cutMarks << QLineF(c - QPointF(30, 0), c - QPointF(100, 0))
                     << QLineF(c - QPointF(0, 30), c - QPointF(0, 100));
        }
    }
    for (int card = 0; card < rows; ++card) {
        if (card > 0 && card % perPage == 0) {
            painter.setPen(marks);
            painter.drawLines(cutMarks);
            writer.newPage();
        }
        const int place = card % perPage;
        painter.save();
        painter.translate((place % perRow) * (213 * scale + gap),
                          (place / perRow) * (272 * scale + gap));
        painter.scale(scale, scale);
        painter.setPen(ink);
        painter.drawRects(outlines, 16);
        painter.setFont(numbers);
        for (int box = 0; box < 16; ++box)
            painter.drawText(QRectF(7 + (box % 4) * 49, 6 + (box / 4) * 49, 50, 50),
                             Qt::AlignCenter, QString::number(10 + box + card % 50));
        painter.setFont(lines);
        painter.drawText(QPointF(9, 222), QStringLiteral("Client %1, Personal Yantra").arg(card));
        painter.drawText(QPointF(10, 235), QString());
        painter.restore();
    }
    painter.setPen(marks);
    painter.drawLines(cutMarks);
    painter.end();
}

long peakKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: card_sheet_bench amuletta|bare|amuletta-wallet|bare-wallet "
                             "ROWS OUT.pdf\n");
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const bool amuletta = std::strncmp(argv[1], "amuletta", 8) == 0;
    const bool wallet = std::strstr(argv[1], "wallet") != nullptr;
    const int rows = std::atoi(argv[2]);
    const QString out = QString::fromLocal8Bit(argv[3]);
    QElapsedTimer timer;
    timer.start();
    if (amuletta)
        runAmuletta(rows, out, wallet);
    else if (wallet)
        runBareWallet(rows, out);
    else
        runBare(rows, out);
    const double ms = timer.nsecsElapsed() / 1e6;
    std::printf("%s rows=%d total=%.1f ms per_card=%.3f ms peak=%.1f MiB size=%lld KiB\n", argv[1],
                rows, ms, ms / rows, peakKiB() / 1024.0, QFile(out).size() / 1024);
    return 0;
}
