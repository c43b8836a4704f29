#include "BoxHighlight.h"

#include <QEvent>

#include <algorithm>

#include "Unit1.h"

namespace {

std::array<Shape *, 16> outlinesOf(const TForm1 &main)
{
    return {main.Shape1,  main.Shape2,  main.Shape3,  main.Shape4,  main.Shape6,  main.Shape7,
            main.Shape8,  main.Shape9,  main.Shape10, main.Shape11, main.Shape12, main.Shape13,
            main.Shape14, main.Shape15, main.Shape16, main.Shape17};
}

} // namespace

BoxHighlight::BoxHighlight(TForm1 &main) : m_main(main)
{
    // A new colour scheme recolours the marks.
    main.installEventFilter(this);
}

void BoxHighlight::mark(const std::vector<int> &boxes)
{
    clear();
    m_marked = boxes;
    paintMarks();
}

void BoxHighlight::clear()
{
    const auto labels = m_main.boxes();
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
    const auto labels = m_main.boxes();
    const auto outlines = outlinesOf(m_main);
    const QPalette colours = m_main.palette();
    for (const int box : m_marked) {
        const auto i = static_cast<std::size_t>(box - 1);
        if (!m_fills[i]) {
            // Inside the outline, beneath the number.
            m_fills[i] = new QWidget(m_main.Panel1);
            m_fills[i]->setObjectName(QStringLiteral("boxHighlight%1").arg(box));
            m_fills[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
            m_fills[i]->setAutoFillBackground(true);
            m_fills[i]->setBackgroundRole(QPalette::Highlight);
            m_fills[i]->setGeometry(outlines[i]->geometry().adjusted(1, 1, -1, -1));
            m_fills[i]->stackUnder(labels[i]);
        }
        m_fills[i]->show();

        QPalette number;
        number.setColor(QPalette::Button, colours.color(QPalette::Highlight));
        number.setColor(QPalette::WindowText, colours.color(QPalette::HighlightedText));
        labels[i]->setPalette(number);
    }
}

bool BoxHighlight::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_main && event->type() == QEvent::PaletteChange && !m_marked.empty())
        paintMarks();
    return QObject::eventFilter(watched, event);
}
