#include "Unit3.h"

#include <QPaintEvent>
#include <QScopedValueRollback>

#include <utility>

#include "Controls.h"
#include "DefaultPrinter.h"
#include "PrinterError.h"
#include "Unit5.h"

TForm3 *Form3 = nullptr;

void createPrintSheet(QWidget *owner)
{
    if (!Form3)
        Form3 = new TForm3(owner);
}

namespace {

// The sheet's controls lie where the card painter draws their texts.
BoxGridLayout sheetBoxes()
{
    const CardPlaces &places = CardPainter::Places;
    BoxGridLayout layout{places.columns, places.rows, {}};
    for (std::size_t i = 0; i < 16; ++i) {
        const QRect &number = places.numbers[i];
        layout.labels[i] = {number.left(), number.top(), number.width()};
    }
    return layout;
}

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

// The target's pages with the practitioner's name and contact line drawn
// under the single card at the top left of each, 2 mm below its edge.
class WithFooter : public PrintTarget {
public:
    WithFooter(PrintTarget &target, const PractitionerDetails &footer)
        : m_target(target), m_footer(footer)
    {
    }

    void printPage(const PageDrawing &drawing) override
    {
        printPages([&](QPainter &painter, qreal scaleX, qreal scaleY) {
            drawing(painter, scaleX, scaleY);
            return false;
        });
    }
    void printPages(const PagesDrawing &drawing) override
    {
        m_target.setDocumentTitle(documentTitle());
        m_target.printPages([&](QPainter &painter, qreal scaleX, qreal scaleY) {
            const QTransform page = painter.worldTransform();
            const bool more = drawing(painter, scaleX, scaleY);
            painter.setWorldTransform(page);
            const qreal pixelsPerMm = scaleX * ScreenDpi / 25.4;
            const QRectF under(0, CardPainter::CardPixels.height() * scaleY + 2 * pixelsPerMm,
                               CardPainter::CardPixels.width() * scaleX, 8 * pixelsPerMm);
            BackPainter::drawFooter(painter, m_footer, under, pixelsPerMm);
            return more;
        });
    }
    QString destinationName() const override { return m_target.destinationName(); }

private:
    PrintTarget &m_target;
    const PractitionerDetails &m_footer;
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

    m_grid = makeBoxGrid(this, sheetBoxes());
    Label **labels[] = {&Label4,  &Label5,  &Label6,  &Label7,  &Label8,  &Label9,
                        &Label10, &Label11, &Label12, &Label13, &Label14, &Label15,
                        &Label16, &Label17, &Label18, &Label19};
    for (std::size_t i = 0; i < 16; ++i) {
        *labels[i] = m_grid.labels[i];
        m_grid.labels[i]->setText(QStringLiteral("20"));
        m_grid.labels[i]->setFillColor(Qt::white);
    }
    Label5->setText(QStringLiteral("5"));

    Label1 = makeLabel(this, CardPainter::Places.line1);
    Label2 = makeLabel(this, CardPainter::Places.line2);
    // The lines carry the user's name and title: an "&" in them is printed.
    for (Label *line : {Label1, Label2}) {
        line->setFillColor(Qt::white);
        line->setShowsMnemonic(false);
        // A long line takes the sheet's width, then gets smaller down to a
        // size still read easily on paper, then wraps onto lines below.
        line->setTextFit(CardPainter::lineFit(line->geometry()));
    }
    // Line 1 wraps only in a personal square, whose line 2 is empty: its
    // further lines are drawn over line 2's empty place.
    Label1->raise();
    // The card painter draws the sheet from the texts its controls hold.
    for (QWidget *control : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        control->hide();
    for (Label *label : findChildren<Label *>(Qt::FindDirectChildrenOnly))
        connect(label, &Label::textChanged, this, qOverload<>(&QWidget::update));
}

TForm3::~TForm3() = default;

void TForm3::setCard(const CardTexts &card)
{
    for (std::size_t i = 0; i < m_grid.labels.size(); ++i)
        m_grid.labels[i]->setText(card.boxes[i]);
    Label1->setText(card.line1);
    Label2->setText(card.line2);
}

CardTexts TForm3::shownCard() const
{
    CardTexts card;
    for (std::size_t i = 0; i < m_grid.labels.size(); ++i)
        card.boxes[i] = m_grid.labels[i]->text();
    card.line1 = Label1->text();
    card.line2 = Label2->text();
    return card;
}

void TForm3::drawSheet(QPainter &painter, qreal scaleX, qreal scaleY)
{
    m_sheet.painter().draw(painter, shownCard(), scaleX, scaleY);
}

void TForm3::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    m_sheet.painter().draw(painter, shownCard());
}

void TForm3::sendCards(const CardSource &next, const SheetOptions &options, PrintTarget &target)
{
    // The sheet holds each card as it is drawn, the first one also when the
    // target fails before it draws.
    m_sheet.writeCards(
        [&]() {
            std::optional<CardTexts> card = next();
            if (card)
                setCard(*card);
            return card;
        },
        options, target);
}

void TForm3::writeCards(const CardSource &next, CardsPerPage perPage, PrintTarget &target)
{
    writeCards(next, CardSheet::optionsFor(perPage), target);
}

void TForm3::writeCards(const CardSource &next, const SheetOptions &options, PrintTarget &target)
{
    if (m_printing)
        throw PrinterError(PrinterError::PrintingInProgress());
    const QScopedValueRollback printing(m_printing, true);
    sendCards(next, options, target);
}

void TForm3::printCards(const CardSource &next, CardsPerPage perPage)
{
    writeCards(next, perPage, *m_printTarget);
}

void TForm3::printSquareOf(const CardTexts &card, TForm5 &notice,
                           const std::optional<PractitionerDetails> &footer)
{
    if (m_printing)
        throw PrinterError(PrinterError::PrintingInProgress());
    // Showing the notice runs pending events, which may press Print again:
    // from here on such a Print finds this job open.
    const QScopedValueRollback printing(m_printing, true);
    const NoticeShown shown(notice);
    if (footer) {
        WithFooter target(*m_printTarget, *footer);
        sendCards(oneCard(card), CardSheet::optionsFor(CardsPerPage::One), target);
    } else {
        sendCards(oneCard(card), CardSheet::optionsFor(CardsPerPage::One), *m_printTarget);
    }
}

void TForm3::writeSquareOf(const CardTexts &card, PrintTarget &target,
                           const std::optional<PractitionerDetails> &footer)
{
    if (footer) {
        WithFooter withFooter(target, *footer);
        writeCards(oneCard(card), CardsPerPage::One, withFooter);
    } else {
        writeCards(oneCard(card), CardsPerPage::One, target);
    }
}

void TForm3::setPrintTarget(std::unique_ptr<PrintTarget> target)
{
    m_printTarget = std::move(target);
}
