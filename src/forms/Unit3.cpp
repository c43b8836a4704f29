#include "Unit3.h"

#include <QScopedValueRollback>

#include <utility>

#include "CardGrid.h"
#include "Controls.h"
#include "DefaultPrinter.h"
#include "PrinterError.h"
#include "Unit5.h"

TForm3 *Form3 = nullptr;

namespace {

// 6 points.
constexpr int MinimumCaptionPixelSize = 8;

// Neighbouring squares share their border line.
const BoxGridLayout SheetBoxes{{7, 56, 105, 154},
                               {6, 55, 104, 153},
                               {{{16, 17, 33},
                                 {62, 17, 37},
                                 {112, 17, 37},
                                 {160, 17, 37},
                                 {12, 65, 41},
                                 {60, 65, 41},
                                 {112, 65, 37},
                                 {160, 65, 37},
                                 {12, 114, 41},
                                 {60, 114, 41},
                                 {112, 114, 37},
                                 {160, 114, 37},
                                 {12, 162, 41},
                                 {60, 162, 41},
                                 {112, 162, 37},
                                 {160, 162, 37}}}};

// Cards on a full sheet: the gap between them, and the cut marks, which
// continue each edge outwards from a little beyond the corner, so that
// neighbouring cards' marks never meet in the gap.
constexpr qreal CardGapMm = 5.0;
constexpr qreal CutMarkOffsetMm = 0.5;
constexpr qreal CutMarkLengthMm = 1.5;
constexpr qreal CutMarkWidthMm = 0.1;

// Keeps the printing notice up for one job, however the job ends.
class NoticeShown {
public:
    explicit NoticeShown(TForm5 &notice) : m_notice(notice) { m_notice.showNow(); }
    ~NoticeShown() { m_notice.hide(); }
    NoticeShown(const NoticeShown &) = delete;
    NoticeShown &operator=(const NoticeShown &) = delete;

private:
    TForm5 &m_notice;
};

} // namespace

TForm3::TForm3(QWidget *owner)
    : Form(owner, Qt::Window | Qt::FramelessWindowHint, CardPixels),
      m_printTarget(std::make_unique<DefaultPrinter>())
{
    // Paper is white and ink black whatever colours the desktop uses, on
    // screen, on the printer and in a PDF file.
    QPalette paper = palette();
    for (const QPalette::ColorRole background :
         {QPalette::Window, QPalette::Button, QPalette::Base})
        paper.setColor(background, Qt::white);
    for (const QPalette::ColorRole ink :
         {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        paper.setColor(ink, Qt::black);
    setPalette(paper);

    m_grid = makeBoxGrid(this, SheetBoxes);
    Label **labels[] = {&Label4,  &Label5,  &Label6,  &Label7,  &Label8,  &Label9,
                        &Label10, &Label11, &Label12, &Label13, &Label14, &Label15,
                        &Label16, &Label17, &Label18, &Label19};
    for (std::size_t i = 0; i < 16; ++i) {
        *labels[i] = m_grid.labels[i];
        m_grid.labels[i]->setText(QStringLiteral("20"));
        m_grid.labels[i]->setFillColor(Qt::white);
    }
    Label5->setText(QStringLiteral("5"));

    Label1 = makeLabel(this, QRect(9, 212, 195, 13));
    Label2 = makeLabel(this, QRect(10, 225, 195, 13));
    // The lines carry the user's name and title: an "&" in them is printed.
    for (Label *line : {Label1, Label2}) {
        line->setFillColor(Qt::white);
        line->setShowsMnemonic(false);
        // A long line takes the sheet's width, then gets smaller down to a
        // size still read easily on paper, then wraps onto lines below.
        line->setTextFit(TextFit(QRect(2, line->y(), width() - 4, height() - line->y()),
                                 MinimumCaptionPixelSize, true));
    }
    // Line 1 wraps only in a personal square, whose line 2 is empty: its
    // further lines are drawn over line 2's empty place.
    Label1->raise();
}

TForm3::~TForm3() = default;

void TForm3::setCard(const CardTexts &card)
{
    for (std::size_t i = 0; i < m_grid.labels.size(); ++i)
        m_grid.labels[i]->setText(card.boxes[i]);
    Label1->setText(card.line1);
    Label2->setText(card.line2);
}

void TForm3::drawSheet(QPainter &painter, qreal scaleX, qreal scaleY)
{
    // The sheet is drawn on PDF writers (the printer is sent a PDF spool
    // file), SVG files and images, never on a QPrinter, onto which Qt would
    // paint widgets through a bitmap: its controls paint themselves straight
    // onto the device, as text and lines at the device's resolution.
    painter.save();
    painter.scale(scaleX, scaleY);
    render(&painter, QPoint(), QRegion(), DrawWindowBackground | DrawChildren);
    painter.restore();
}

void TForm3::drawCutMarks(QPainter &painter, const QSizeF &card, qreal pixelsPerMm)
{
    const qreal offset = CutMarkOffsetMm * pixelsPerMm;
    const qreal end = offset + CutMarkLengthMm * pixelsPerMm;
    painter.save();
    painter.setPen(QPen(Qt::black, CutMarkWidthMm * pixelsPerMm, Qt::SolidLine, Qt::FlatCap));
    for (const qreal x : {0.0, card.width()}) {
        for (const qreal y : {0.0, card.height()}) {
            // Outwards from this corner: left or right, up or down.
            const qreal dx = x == 0 ? -1 : 1;
            const qreal dy = y == 0 ? -1 : 1;
            painter.drawLine(QPointF(x + dx * offset, y), QPointF(x + dx * end, y));
            painter.drawLine(QPointF(x, y + dy * offset), QPointF(x, y + dy * end));
        }
    }
    painter.restore();
}

void TForm3::sendCards(const CardSource &next, CardsPerPage perPage, PrintTarget &target)
{
    std::optional<CardTexts> pending = next();
    if (!pending)
        return;
    // The sheet holds the first card also when the target fails before it draws.
    setCard(*pending);
    // The job and the file go by the first card's name.
    target.setDocumentTitle(pending->documentTitle);
    target.printPages([&](QPainter &painter, qreal scaleX, qreal scaleY) {
        if (perPage == CardsPerPage::One) {
            setCard(*pending);
            drawSheet(painter, scaleX, scaleY);
            pending = next();
            return pending.has_value();
        }
        const QSizeF card(CardPixels.width() * scaleX, CardPixels.height() * scaleY);
        const qreal pixelsPerMm = scaleX * PrintTarget::ScreenDpi / 25.4;
        const QSizeF area(painter.device()->width(), painter.device()->height());
        const CardGrid grid =
            CardGrid::fit(area, card, CardGapMm * pixelsPerMm,
                          (CutMarkOffsetMm + CutMarkLengthMm + CutMarkWidthMm) * pixelsPerMm);
        for (int i = 0; i < grid.perPage() && pending; ++i) {
            painter.save();
            painter.translate(grid.cardAt(i));
            setCard(*pending);
            drawSheet(painter, scaleX, scaleY);
            drawCutMarks(painter, card, pixelsPerMm);
            painter.restore();
            pending = next();
        }
        return pending.has_value();
    });
}

void TForm3::writeCards(const CardSource &next, CardsPerPage perPage, PrintTarget &target)
{
    if (m_printing)
        throw PrinterError(PrinterError::PrintingInProgress());
    const QScopedValueRollback printing(m_printing, true);
    sendCards(next, perPage, target);
}

void TForm3::printCards(const CardSource &next, CardsPerPage perPage)
{
    writeCards(next, perPage, *m_printTarget);
}

TForm3::CardSource TForm3::oneCard(CardTexts card)
{
    return [card = std::move(card), given = false]() mutable -> std::optional<CardTexts> {
        if (std::exchange(given, true))
            return std::nullopt;
        return card;
    };
}

void TForm3::printSquareOf(const CardTexts &card, TForm5 &notice)
{
    if (m_printing)
        throw PrinterError(PrinterError::PrintingInProgress());
    // Showing the notice runs pending events, which may press Print again:
    // from here on such a Print finds this job open.
    const QScopedValueRollback printing(m_printing, true);
    const NoticeShown shown(notice);
    sendCards(oneCard(card), CardsPerPage::One, *m_printTarget);
}

void TForm3::writeSquareOf(const CardTexts &card, PrintTarget &target)
{
    writeCards(oneCard(card), CardsPerPage::One, target);
}

void TForm3::setPrintTarget(std::unique_ptr<PrintTarget> target)
{
    m_printTarget = std::move(target);
}
