#pragma once

#include <QColor>
#include <QString>

#include <optional>

#include "ClickableWidget.h"
#include "TextFit.h"

// A one-line text label that paints its whole rectangle and then its text,
// centred across and starting at the top. Text wider than the label is cut off
// at both ends, unless a text fit is set. "&" marks the next character as a
// mnemonic and "&&" shows one "&", unless the label shows the user's own text,
// where every "&" is drawn as it is. With auto size on, the label takes the
// size of its text once its window is about to be shown, and follows it from
// then on.
class Label : public ClickableWidget {
    Q_OBJECT

public:
    explicit Label(QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);

    void setAutoSize(bool autoSize);
    void setShowsMnemonic(bool showsMnemonic);
    bool showsMnemonic() const { return m_showsMnemonic; }
    // Without an explicit colour the label fills with the button-face colour.
    void setFillColor(const QColor &color);
    // A dimmed label draws its text in the palette's disabled text colour,
    // for something on show that no longer holds.
    void setDimmed(bool dimmed);
    bool isDimmed() const { return m_dimmed; }

    QSize sizeHint() const override;

    // Off unless set: a text too wide for the label is then drawn as the fit
    // says, instead of being cut off at both ends. The label widens within
    // the fit's room at once (a centred fit also takes its height) and, when
    // the fit wraps from the top, grows downwards with its text.
    void setTextFit(const TextFit &fit);

signals:
    void textChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void fitToText();
    void growForText();

    QString m_text;
    QColor m_fillColor;
    int textFlags() const;
    // How the text fit draws the text: from the label's place at its unwrapped
    // height, so that growing downwards never changes the layout.
    TextFit::Drawing fittedDrawing() const;

    bool m_autoSize = false;
    bool m_showsMnemonic = true;
    bool m_dimmed = false;
    bool m_shown = false;
    std::optional<TextFit> m_fit;
    int m_fitHeight = 0; // the height before any growing
};
