#pragma once

// The square leaving the program other than on paper: Copy (Ctrl+C on the
// main window and the square's right-click menu) puts it on the clipboard as
// text and as a 300-dpi picture of the card; Export picture writes the card
// as a PNG or SVG file. Both take the card and the names from the amulet
// document, as Print does, and both refuse a square Print would refuse, with
// Print's message.
// The main window owns one and calls exportPicture() from its menu.

#include <QMenu>
#include <QMimeData>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

#include "MainSquare.h"

class SquareCopy : public QObject {
    Q_OBJECT

public:
    explicit SquareCopy(const MainSquare &main);

    // Four rows of tab-separated box texts, then the card's caption lines,
    // each line ending in a newline. Reads the print sheet, which
    // setCard() fills.
    static QString cardText();

    // Ctrl+C and the menu's Copy. Copies nothing, with Print's message, when
    // the square is missing or out of date.
    void copy();
    // The text and the 300-dpi picture of the card the print sheet holds.
    static std::unique_ptr<QMimeData> cardMimeData();

    // Export picture after Print's check: asks for a file name (a proposal in
    // the documents folder, PNG unless the name ends in .svg) and writes it
    // whole or not at all; a failure reaches the error box.
    void exportPicture();

    // Asks for the export's file name, with the name it proposes; an empty
    // answer cancels. Tests answer in place of the dialog.
    using ExportDialog = std::function<QString(const QString &proposedPath)>;
    void setExportDialog(ExportDialog dialog) { m_exportDialog = std::move(dialog); }

    // The square's right-click menu, made on first use.
    QMenu *squareMenu();
    QAction *copyAction() { return squareMenu()->actions().value(0); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString askExportFileName(const QString &proposedPath);

    QWidget &m_main;
    QWidget &m_panel;
    AmuletDocument &m_document;
    std::function<bool()> m_readyToPrint;
    QMenu *m_squareMenu = nullptr;
    ExportDialog m_exportDialog;
};
