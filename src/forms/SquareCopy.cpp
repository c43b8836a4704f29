/*
 * Sends the current card to the clipboard or to a picture file by way of the shared print sheet,
 * Form3. copy() and exportPicture() first call createPrintSheet() and fill the sheet with
 * setCard(); cardText() and cardPicture() then read whatever it holds, so that order must be kept.
 * An event filter on the input boxes and the panel decides whether Ctrl+C belongs to a box or to
 * the window, and opens the menu over the square.
 */
#include "SquareCopy.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QShortcut>

#include "CardPicture.h"
#include "FileWriter.h"
#include "Fonts.h"
#include "Handlers.h"
#include "MessageBoxes.h"
#include "SaveProposal.h"
#include "Unit3.h"

namespace {

const QString PngSuffix = QStringLiteral(".png");
const QString SvgSuffix = QStringLiteral(".svg");

// The square's outline on the main window's panel.
constexpr QRect SquareArea(27, 34, 197, 197);

// The picture gets a function that draws Form3, not a snapshot, so the sheet must not be given
// another card before the picture is used.
CardPicture cardPicture()
{
    return CardPicture(Form3->size(), [](QPainter &painter, qreal scaleX, qreal scaleY) {
        Form3->drawSheet(painter, scaleX, scaleY);
    });
}

bool hasSuffix(const QString &path, const QString &suffix)
{
    return path.endsWith(suffix, Qt::CaseInsensitive);
}

} // namespace

// Keeps references into the main window and filters only the input boxes that exist now, so it has
// to be built after them.
SquareCopy::SquareCopy(const MainSquare &main)
    : QObject(&main.window), m_main(main.window), m_panel(main.panel), m_document(main.document),
      m_readyToPrint(main.readyToPrint)
{
    auto *copyKey = new QShortcut(QKeySequence::Copy, &m_main);
    connectHandler(copyKey, &QShortcut::activated, this, &SquareCopy::copy);
    // An input box keeps Ctrl+C while it has a selection to copy.
    for (QLineEdit *edit : m_main.findChildren<QLineEdit *>())
        edit->installEventFilter(this);
    m_panel.installEventFilter(this);
}

bool SquareCopy::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        auto *edit = qobject_cast<QLineEdit *>(watched);
        auto *key = static_cast<QKeyEvent *>(event);
        // Qt offers the key to the focused box first, as a shortcut override. With nothing
        // selected the box is kept from claiming it, so the window's shortcut fires; with a
        // selection the event passes on to the box.
        if (edit && key->matches(QKeySequence::Copy) && !edit->hasSelectedText()) {
            // Left unaccepted, the key goes to the window's Copy.
            event->ignore();
            return true;
        }
    } else if (event->type() == QEvent::ContextMenu && watched == &m_panel) {
        auto *menuEvent = static_cast<QContextMenuEvent *>(event);
        // The position is in the panel's coordinates; x from 27 to 223 and y from 34 to 230 count
        // as inside.
        if (SquareArea.contains(menuEvent->pos())) {
            squareMenu()->popup(menuEvent->globalPos());
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

QMenu *SquareCopy::squareMenu()
{
    if (!m_squareMenu) {
        m_squareMenu = new QMenu(&m_main);
        m_squareMenu->setObjectName(QStringLiteral("squareMenu"));
        m_squareMenu->setFont(inProgramFamilies(m_squareMenu->font()));
        // The key is shown, not bound: the window's Copy already takes it.
        QAction *copyItem = m_squareMenu->addAction(
            tr("&Copy") + QLatin1Char('\t') +
            QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText));
        connectHandler(copyItem, &QAction::triggered, this, &SquareCopy::copy);
    }
    return m_squareMenu;
}

QString SquareCopy::cardText()
{
    QString text;
    const auto boxes = Form3->boxes();
    for (std::size_t row = 0; row < 4; ++row) {
        QStringList cells;
        // The boxes run row by row, counted from 0: row 2, column 1 is box 9.
        for (std::size_t column = 0; column < 4; ++column)
            cells << boxes[row * 4 + column]->text();
        text += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    for (const Label *line : {Form3->Label1, Form3->Label2}) {
        if (!line->text().isEmpty())
            text += line->text() + QLatin1Char('\n');
    }
    return text;
}

std::unique_ptr<QMimeData> SquareCopy::cardMimeData()
{
    auto data = std::make_unique<QMimeData>();
    data->setText(cardText());
    data->setImageData(cardPicture().image());
    return data;
}

void SquareCopy::copy()
{
    if (!m_readyToPrint())
        return;
    createPrintSheet(&m_main);
    Form3->setCard(m_document.card());
    // The clipboard takes ownership of the data, hence release().
    QApplication::clipboard()->setMimeData(cardMimeData().release());
}

// Does not check the square itself: the menu's handler asks squareReadyToPrint() before it calls
// this.
void SquareCopy::exportPicture()
{
    createPrintSheet(&m_main);
    const QString proposal =
        QDir(proposedSaveFolder())
            .filePath(proposedSaveName(m_document.input(AmuletDocument::Input::Name),
                                       m_document.title(), PngSuffix));
    QString answer;
    for (;;) {
        answer = askExportFileName(proposal);
        if (answer.isEmpty())
            return;
        if (isAcceptableSaveName(answer, PngSuffix) && isAcceptableSaveName(answer, SvgSuffix))
            break;
        // ".png" alone would be a hidden file with no name.
        showMessage(tr("Please type a name for the file"));
    }
    // An answer that does not end in .svg, in capitals or not, is written as a PNG.
    const bool svg = hasSuffix(answer, SvgSuffix);
    const QString fileName = svg ? answer : withSuffix(answer, PngSuffix);

    const CardTexts card = m_document.card();
    Form3->setCard(card);
    const CardPicture picture = cardPicture();
    // The bytes are complete before the file is touched, so an exception while drawing leaves an
    // existing file of that name as it was.
    const QByteArray bytes =
        svg ? picture.svg(card.documentTitle, cardText()) : picture.png(CardPicture::ExportDpi);
    writeFileWhole(fileName, [&bytes](QIODevice &file) { file.write(bytes); });
}

QString SquareCopy::askExportFileName(const QString &proposedPath)
{
    if (m_exportDialog)
        return m_exportDialog(proposedPath);
    const QString pngFilter = tr("PNG image (*.png)");
    const QString svgFilter = tr("SVG drawing (*.svg)");
    // Goes in as the filter selected at first and comes back as the one the user left chosen:
    // "card" with SVG chosen becomes "card.svg", and "card.jpg" with PNG chosen becomes
    // "card.jpg.png".
    QString chosenFilter = pngFilter;
    QString fileName =
        QFileDialog::getSaveFileName(&m_main, tr("Export picture"), proposedPath,
                                     pngFilter + QStringLiteral(";;") + svgFilter, &chosenFilter);
    // A name typed without a suffix takes the one of the kind chosen.
    if (!fileName.isEmpty() && !hasSuffix(fileName, PngSuffix) && !hasSuffix(fileName, SvgSuffix))
        fileName += chosenFilter == svgFilter ? SvgSuffix : PngSuffix;
    return fileName;
}
