/*
 * Shows a job as a column of page images in a widget sized to that column. setJob() and setScale()
 * throw away the drawn pages and resize the widget; paintEvent() then works out which pages the
 * exposed band crosses and gets each from pageImage(), which draws only what the cache lacks.
 * Layout and search both rest on pageSize(), so they stay in step.
 */
#include "SheetPreview.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace {

// Around and between the pages, in screen pixels.
constexpr int PageGap = 12;

constexpr qreal PointsPerInch = 72;

} // namespace

SheetPreview::SheetPreview(QWidget *parent) : QWidget(parent)
{
    setBackgroundRole(QPalette::Dark);
    setAutoFillBackground(true);
}

void SheetPreview::setJob(int cards, CardSheet::CardAt card, const SheetOptions &options,
                          const QPageLayout &paper)
{
    m_cards = cards;
    m_card = std::move(card);
    m_options = options;
    m_page = CardSheet::jobPage(options, paper);
    m_pages = cards > 0 ? CardSheet::pageCount(cards, options, paper) : 0;
    // The cache goes by page number alone, so images of the old job would pass for pages of the
    // new one.
    m_drawn.clear();
    m_pagesDrawn = 0;
    relayout();
}

void SheetPreview::setScale(qreal scale)
{
    m_scale = scale;
    m_drawn.clear();
    relayout();
}

void SheetPreview::relayout()
{
    setFixedSize(sizeHint());
    update();
}

QSize SheetPreview::pageSize() const
{
    const QSizeF points = m_page.fullRectPoints().size();
    const qreal pixels = PrintTarget::ScreenDpi / PointsPerInch * m_scale;
    return {qRound(points.width() * pixels), qRound(points.height() * pixels)};
}

QSize SheetPreview::sizeHint() const
{
    const QSize page = pageSize();
    return {page.width() + 2 * PageGap, PageGap + std::max(m_pages, 1) * (page.height() + PageGap)};
}

QRect SheetPreview::pageRect(int page) const
{
    const QSize size = pageSize();
    return {QPoint(PageGap, PageGap + page * (size.height() + PageGap)), size};
}

// Drawn as a printer target draws it: white paper, the origin at the top
// left of the printable area, the painter's pixels scaled to the device's.
const QImage &SheetPreview::pageImage(int page)
{
    if (const QImage *drawn = m_drawn.object(page))
        return *drawn;
    auto *image = new QImage(pageSize(), QImage::Format_RGB32);
    image->fill(Qt::white);
    {
        // The inner block ends the painter before the image is stored and handed out.
        QPainter painter(image);
        const qreal pixels = PrintTarget::ScreenDpi / PointsPerInch * m_scale;
        const QPointF origin = m_page.paintRectPoints().topLeft() * pixels;
        painter.translate(origin);
        m_sheet.drawPage(painter, page, m_cards, m_card, m_options, m_page, m_scale, m_scale);
    }
    ++m_pagesDrawn;
    // The cache now owns the image and may delete it on a later insert, so the returned reference
    // is for use at once.
    m_drawn.insert(page, image);
    return *image;
}

void SheetPreview::paintEvent(QPaintEvent *event)
{
    if (m_pages == 0)
        return;
    QPainter painter(this);
    const QRect exposed = event->rect();
    // With pages 500 pixels high a step is 512: a band from 600 to 1100 gives pages 588 / 512 = 1
    // to 1088 / 512 = 2.
    const int step = pageSize().height() + PageGap;
    // Only the pages the exposed band crosses.
    const int first = std::clamp((exposed.top() - PageGap) / step, 0, m_pages - 1);
    const int last = std::clamp((exposed.bottom() - PageGap) / step, 0, m_pages - 1);
    for (int page = first; page <= last; ++page) {
        const QRect rect = pageRect(page);
        // A band inside a gap still divides to the page above it, which need not be drawn.
        if (rect.intersects(exposed))
            painter.drawImage(rect.topLeft(), pageImage(page));
    }
}
