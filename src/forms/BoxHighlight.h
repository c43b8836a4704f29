#pragma once

// Marks some boxes of the main window's square: each marked box is filled
// inside its outline with the palette's highlight colour and its number drawn
// in the highlighted-text colour, a pair the desktop's colour scheme keeps
// apart. The how-it-works view marks the group the user selects; clearing
// gives every box its own colours back.

#include <QObject>
#include <QWidget>

#include <array>
#include <vector>

#include "MainSquare.h"

class BoxHighlight : public QObject {
    Q_OBJECT

public:
    explicit BoxHighlight(const MainSquare &main);

    // Box numbers 1 to 16; any earlier marks go.
    void mark(const std::vector<int> &boxes);
    void clear();
    const std::vector<int> &marked() const { return m_marked; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void paintMarks();

    QWidget &m_window;
    QWidget &m_panel;
    const BoxGrid &m_boxes;
    std::vector<int> m_marked;
    std::array<QWidget *, 16> m_fills{};
};
