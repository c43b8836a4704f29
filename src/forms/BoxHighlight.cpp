/*
 * Draws each mark with two things: a filled widget under the number and a palette on its label.
 * mark and clear keep m_marked in step with what is shown, and a palette change of the window
 * paints the same marks again. Fills are made on first use, then only hidden and shown.
 */
#include "BoxHighlight.h"

#include <QEvent>

#include <algorithm>

BoxHighlight::BoxHighlight(const MainSquare &main)
    : m_window(main.window), m_panel(main.panel), m_boxes(main.boxes)
{
    // A new colour scheme recolours the marks.
    m_window.installEventFilter(this);
}

void BoxHighlight::mark(const std::vector<int> &boxes)
{
    // Must come first: clear finds the boxes to restore in the old m_marked.
    clear();
    m_marked = boxes;
    paintMarks();
}

void BoxHighlight::clear()
{
    const auto &labels = m_boxes.labels;
    for (const int box : m_marked) {
        const auto i = static_cast<std::size_t>(box - 1);
        // An empty palette takes the window's colours again.
        labels[i]->setPalette(QPalette());
        if (m_fills[i])
            m_fills[i]->hide();
    }
    m_marked.clear();
}

void BoxHighlight::paintMarks()
{
    const auto &labels = m_boxes.labels;
    const auto &outlines = m_boxes.outlines;
    const QPalette colours = m_window.palette();
    for (const int box : m_marked) {
        const auto i = static_cast<std::size_t>(box - 1);
        if (!m_fills[i]) {
            // Inside the outline, beneath the number.
            m_fills[i] = new QWidget(&m_panel);
            m_fills[i]->setObjectName(QStringLiteral("boxHighlight%1").arg(box));
            m_fills[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
            m_fills[i]->setAutoFillBackground(true);
            m_fills[i]->setBackgroundRole(QPalette::Highlight);
            m_fills[i]->setGeometry(outlines[i]->geometry().adjusted(1, 1, -1, -1));
            // A new child widget lies on top of its siblings, so without this the fill would cover
            // the number.
            m_fills[i]->stackUnder(labels[i]);
        }
        m_fills[i]->show();

        // Only these two roles are set, with fixed colours, so they do not follow a new scheme by
        // themselves as the fill does.
        QPalette number;
        number.setColor(QPalette::Button, colours.color(QPalette::Highlight));
        number.setColor(QPalette::WindowText, colours.color(QPalette::HighlightedText));
        labels[i]->setPalette(number);
    }
}

bool BoxHighlight::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_window && event->type() == QEvent::PaletteChange && !m_marked.empty())
        paintMarks();
    return QObject::eventFilter(watched, event);
}
