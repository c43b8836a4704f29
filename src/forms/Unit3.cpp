#include "Unit3.h"

#include <QPicture>
#include <QScopedValueRollback>

#include "Controls.h"
#include "DefaultPrinter.h"
#include "Fonts.h"
#include "PrinterError.h"
#include "SaveProposal.h"
#include "Unit1.h"
#include "Unit5.h"

TForm3 *Form3 = nullptr;

namespace {

// 6 points.
constexpr int MinimumCaptionPixelSize = 8;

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
    : Form(owner, Qt::Window | Qt::FramelessWindowHint, QSize(213, 272)),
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

    // Neighbouring squares share their border line.
    const int columns[] = {7, 56, 105, 154};
    const int rows[] = {6, 55, 104, 153};
    std::array<QRect, 16> outlines;
    for (int i = 0; i < 16; ++i) {
        outlines[i] = QRect(columns[i % 4], rows[i / 4], 50, 50);
        makeShape(this, outlines[i]);
    }

    struct BoxPlace {
        Label **label;
        int left, top, width;
    };
    const BoxPlace places[] = {
        {&Label4, 16, 17, 33},   {&Label5, 62, 17, 37},    {&Label6, 112, 17, 37},
        {&Label7, 160, 17, 37},  {&Label8, 12, 65, 41},    {&Label9, 60, 65, 41},
        {&Label10, 112, 65, 37}, {&Label11, 160, 65, 37},  {&Label12, 12, 114, 41},
        {&Label13, 60, 114, 41}, {&Label14, 112, 114, 37}, {&Label15, 160, 114, 37},
        {&Label16, 12, 162, 41}, {&Label17, 60, 162, 41},  {&Label18, 112, 162, 37},
        {&Label19, 160, 162, 37}};
    const QFont boxFont = garamondFont(27, true);
    for (int i = 0; i < 16; ++i) {
        Label *&label = *places[i].label;
        label = makeLabel(this, QRect(places[i].left, places[i].top, places[i].width, 30),
                          QStringLiteral("20"));
        label->setFont(boxFont);
        label->setFillColor(Qt::white);
        // A number too wide for the label is drawn whole inside its outline,
        // clear of its lines.
        label->setTextFit(
            TextFit(outlines[i].adjusted(2, 2, -2, -2), 1, false, TextFit::Placement::Centred));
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

std::array<Label *, 16> TForm3::boxes() const
{
    return {Label4,  Label5,  Label6,  Label7,  Label8,  Label9,  Label10, Label11,
            Label12, Label13, Label14, Label15, Label16, Label17, Label18, Label19};
}

void TForm3::copySquare(const TForm1 &main)
{
    const auto shown = main.boxes();
    const auto printed = boxes();
    for (std::size_t i = 0; i < printed.size(); ++i)
        printed[i]->setText(shown[i]->text());

    // The user's texts are isolated, so a right-to-left name reads right to
    // left in its place without turning the line around; stray blanks around
    // the names are left out.
    const auto isolated = [](const QString &text) {
        return QChar(0x2068) + text.trimmed() + QChar(0x2069);
    };
    const QString name = isolated(main.Edit4->text());
    const QString title = isolated(main.Label21->text());
    if (main.isComposite()) {
        Label1->setText(title);
        Label2->setText(name + QStringLiteral(" + ") + isolated(main.Edit9->text()));
    } else {
        Label1->setText(name + QStringLiteral(", ") + title);
        Label2->setText(QString());
    }
}

void TForm3::drawSheet(QPainter &painter, qreal scaleX, qreal scaleY)
{
    // Qt renders widgets straight onto a printer through a bitmap. Recorded as
    // painting commands first, the sheet reaches any device as text and
    // lines, drawn at the device's own resolution.
    QPicture sheet;
    render(&sheet, QPoint(), QRegion(), DrawWindowBackground | DrawChildren);
    // A picture plays itself scaled from its resolution to the device's;
    // take that out so the given scale is the whole of it.
    const QPaintDevice &device = *painter.device();
    painter.save();
    painter.scale(scaleX * sheet.logicalDpiX() / device.logicalDpiX(),
                  scaleY * sheet.logicalDpiY() / device.logicalDpiY());
    painter.drawPicture(0, 0, sheet);
    painter.restore();
}

void TForm3::printSquareOf(const TForm1 &main, TForm5 &notice)
{
    if (m_printing)
        throw PrinterError(PrinterError::PrintingInProgress);
    // Showing the notice runs pending events, which may press Print again:
    // from here on such a Print finds this job open.
    const QScopedValueRollback printing(m_printing, true);
    const NoticeShown shown(notice);
    sendSquareOf(main, *m_printTarget);
}

void TForm3::writeSquareOf(const TForm1 &main, PrintTarget &target)
{
    if (m_printing)
        throw PrinterError(PrinterError::PrintingInProgress);
    const QScopedValueRollback printing(m_printing, true);
    sendSquareOf(main, target);
}

void TForm3::sendSquareOf(const TForm1 &main, PrintTarget &target)
{
    copySquare(main);
    target.setDocumentTitle(proposedSaveName(main.Edit4->text(), main.Label21->text(), QString()));
    target.printPage([this](QPainter &painter, qreal scaleX, qreal scaleY) {
        drawSheet(painter, scaleX, scaleY);
    });
}

void TForm3::setPrintTarget(std::unique_ptr<PrintTarget> target)
{
    m_printTarget = std::move(target);
}
