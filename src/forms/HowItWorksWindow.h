#pragma once

// "How it works...": a window beside the main window that explains the square
// on show. It reads the amulet document's inputs and boxes, asks the yantra core
// for the date root's steps, each box's derivation and the sums of the
// equal-sum groups, and writes them as text a screen reader reads, its
// numbers in the digits the square is shown in (LanguageDigits.h): the steps
// in a text view, the groups in a list. Selecting a group marks its four
// boxes on the main window and names it here; closing the window (Esc) or
// deselecting takes the marks away. It follows the square as it changes and
// says when the square is missing or out of date, leaving the steps out then.
// It only reads: nothing here changes the square. The main window makes it on
// first use and shows it wholly on the main window's screen.

#include <QLabel>
#include <QListWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QWidget>

#include "BoxHighlight.h"

class HowItWorksWindow : public QWidget {
    Q_OBJECT

public:
    explicit HowItWorksWindow(const MainSquare &main);

    // Shows the window to the right of the main window (to its left when the
    // screen has no room there) the first time, then where it was left; moved,
    // and made smaller if it must be, to stand wholly on the main window's
    // screen.
    void showBesideMain();

    // Reads the document again now; changes there arrive on their own a
    // moment later.
    void refresh();

    QLabel *statusLabel() const { return m_status; }
    QTextBrowser *stepsView() const { return m_steps; }
    QLabel *groupSummaryLabel() const { return m_groupSummary; }
    QListWidget *groupList() const { return m_groups; }
    QLabel *selectionLabel() const { return m_selection; }
    const BoxHighlight &highlight() const { return m_highlight; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showSelectedGroup();
    void showSteps(bool current);
    void showGroups();

    QWidget &m_main;
    AmuletDocument &m_document;
    BoxHighlight m_highlight;
    QTimer m_refreshSoon;
    bool m_placed = false;

    QLabel *m_status = nullptr;
    QTextBrowser *m_steps = nullptr;
    QLabel *m_groupSummary = nullptr;
    QListWidget *m_groups = nullptr;
    QLabel *m_selection = nullptr;
};
