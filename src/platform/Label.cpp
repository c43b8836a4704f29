#include "Label.h"

#include <QAccessible>
#include <QEvent>
#include <QPainter>

#include <cmath>

#include "Fonts.h"

Label::Label(QWidget *parent) : ClickableWidget(parent) {}

int Label::textFlags() const
{
    return Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine |
           (m_showsMnemonic ? Qt::TextShowMnemonic : 0);
}

void Label::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    fitToText();
    growForText();
    update();
    emit textChanged();
    // A screen reader that shows a box or the title learns of the new text.
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

void Label::setAutoSize(bool autoSize)
{
    m_autoSize = autoSize;
    fitToText();
}

void Label::setShowsMnemonic(bool showsMnemonic)
{
    m_showsMnemonic = showsMnemonic;
    fitToText();
    update();
}

void Label::setDimmed(bool dimmed)
{
    if (dimmed == m_dimmed)
        return;
    m_dimmed = dimmed;
    update();
}

void Label::setFillColor(const QColor &color)
{
    m_fillColor = color;
    update();
}

QSize Label::sizeHint() const
{
    return fontMetrics().size(textFlags(), m_text);
}

// Measuring loads the font, so a caption takes its size only once it is about
// to be shown: windows that start hidden cost nothing at start-up. (Polishing
// is too early: showing the main window polishes the hidden windows it owns.)
void Label::fitToText()
{
    if (m_autoSize && m_shown)
        resize(sizeHint());
}

void Label::setTextFit(const TextFit &fit)
{
    m_fit = fit;
    setGeometry(fit.widened(geometry()));
    m_fitHeight = height();
    growForText();
}

TextFit::Drawing Label::fittedDrawing() const
{
    return m_fit->layout(font(), textFlags(), m_text, QRect(pos(), QSize(width(), m_fitHeight)));
}

// Only a wrapping fit changes the height, and measuring the sheet's captions
// costs nothing at start-up: they get their texts when printing.
void Label::growForText()
{
    if (!m_fit || !m_fit->grows())
        return;
    if (m_text.isEmpty()) {
        resize(width(), m_fitHeight);
        return;
    }
    const TextFit::Drawing drawing = fittedDrawing();
    resize(width(), std::max(m_fitHeight, int(std::ceil(drawing.rect.bottom()))));
}

void Label::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(),
                     m_fillColor.isValid() ? m_fillColor : palette().color(QPalette::Button));
    // An empty label needs no font: the empty boxes at start-up load none.
    if (m_text.isEmpty())
        return;
    painter.setPen(m_dimmed ? palette().color(QPalette::Disabled, QPalette::WindowText)
                            : palette().color(QPalette::WindowText));
    loadBundledFontFor(font());
    if (m_fit) {
        const TextFit::Drawing drawing = fittedDrawing();
        painter.setFont(drawing.font);
        painter.drawText(drawing.rect, drawing.flags, drawing.text);
        return;
    }
    // A text wider than the label stays centred on it and overhangs both
    // sides; the painter's clip to the widget cuts both ends.
    painter.drawText(rect(), textFlags(), m_text);
}

bool Label::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::Show && !m_shown) {
        m_shown = true;
        fitToText();
    }
    return handled;
}

void Label::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        fitToText();
    QWidget::changeEvent(event);
}
