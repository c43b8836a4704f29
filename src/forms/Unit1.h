#pragma once

// The main window. The user types a name and birth date (and, in composite
// mode, a partner's) and presses Calculate. The amulet itself is the window's
// AmuletDocument: the input boxes and the title write into it as they change,
// and the boxes, "Added" and the title show what it holds (the numbers in
// the digits chosen in Preferences, the document's in ASCII). Calculate, the
// modes and the customisation dialog's Insert run their rules in the
// document; the other windows, Copy and the client book read the document,
// not these controls. Print refuses a square whose inputs or title changed
// after Calculate or Insert made it, and the square is drawn dimmed then.

#include <QKeySequence>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "AmuletDocument.h"
#include "BevelPanel.h"
#include "BookEntry.h"
#include "BoxGrid.h"
#include "CardTexts.h"
#include "DesktopLauncher.h"
#include "FormBehaviour.h"
#include "Label.h"
#include "MainSquare.h"
#include "PractitionerDetails.h"
#include "Shape.h"

class HowItWorksWindow;
class SquareCopy;
class LabelGrid;
class BookKeeper;
class BookLocation;
class ClientBook;
class ClientsWindow;
class PreferencesDialog;
class PrintCardsDialog;

class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);

    // Keys on top of the menus' underlined letters, which the menus do not show.
    static inline const QKeySequence CustomiseKey{Qt::Key_F2};
    static inline const QKeySequence HelpKey{Qt::Key_F1};
    static inline const QKeySequence PrintKey{Qt::CTRL | Qt::Key_P};
    static inline const QKeySequence HowItWorksKey{Qt::Key_F3};
    static inline const QKeySequence ClientsKey{Qt::CTRL | Qt::Key_L};

    BevelPanel *Panel1 = nullptr;

    Shape *Shape1 = nullptr, *Shape2 = nullptr, *Shape3 = nullptr, *Shape4 = nullptr;
    Shape *Shape6 = nullptr, *Shape7 = nullptr, *Shape8 = nullptr, *Shape9 = nullptr;
    Shape *Shape10 = nullptr, *Shape11 = nullptr, *Shape12 = nullptr, *Shape13 = nullptr;
    Shape *Shape14 = nullptr, *Shape15 = nullptr, *Shape16 = nullptr, *Shape17 = nullptr;

    // Box labels, box 1 to box 16.
    Label *Label4 = nullptr, *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr;
    Label *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr, *Label11 = nullptr;
    Label *Label12 = nullptr, *Label13 = nullptr, *Label14 = nullptr, *Label15 = nullptr;
    Label *Label16 = nullptr, *Label17 = nullptr, *Label18 = nullptr, *Label19 = nullptr;

    Label *Label21 = nullptr; // the title, which is also the mode
    Label *Label22 = nullptr; // "Added"
    Label *Label20 = nullptr; // "Name:"
    Label *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr;    // Day, Month, Year
    Label *Label26 = nullptr;                                         // "Partners Name:"
    Label *Label23 = nullptr, *Label24 = nullptr, *Label25 = nullptr; // partner's Day, Month, Year

    QLineEdit *Edit5 = nullptr;                                     // "Added" value
    QLineEdit *Edit4 = nullptr;                                     // name
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr; // day, month, year
    QLineEdit *Edit9 = nullptr;                                     // partner's name
    QLineEdit *Edit6 = nullptr, *Edit7 = nullptr, *Edit8 = nullptr; // partner's day, month, year

    QPushButton *Button1 = nullptr; // Calculate
    QPushButton *Button3 = nullptr; // Print
    QPushButton *Button2 = nullptr; // Exit

    QMenuBar *MainMenu1 = nullptr;
    QMenu *Options1 = nullptr;
    QAction *PersonalYantra1 = nullptr, *Composite1 = nullptr, *SaveAsPdf1 = nullptr;
    QAction *ExportPicture1 = nullptr;
    QAction *Clients1 = nullptr;
    QAction *Preferences1 = nullptr;
    QAction *CardsFromList1 = nullptr;
    QAction *Exit1 = nullptr;
    QMenu *Help1 = nullptr;
    QAction *Help2 = nullptr, *HowItWorks1 = nullptr, *About1 = nullptr;

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Label7Click();
    void PersonalYantra1Click();
    void Composite1Click();
    void SaveAsPdf1Click();
    void ExportPicture1Click();
    void Clients1Click();
    void Preferences1Click();
    void CardsFromList1Click();
    void Exit1Click();
    void Help2Click();
    void HowItWorks1Click();
    void About1Click();

    // The amulet the window shows and edits.
    AmuletDocument &document() const { return *m_document; }
    // What the windows around this one take from it.
    MainSquare mainSquare();
    // The input boxes, in the order of AmuletDocument::Input.
    std::array<QLineEdit *, AmuletDocument::InputCount> inputEdits() const
    {
        return {Edit4, Edit1, Edit2, Edit3, Edit9, Edit6, Edit7, Edit8};
    }

    // Box 1 to box 16, in box order.
    std::array<Label *, 16> boxes() const { return m_grid.labels; }
    bool isComposite() const { return m_document->isComposite(); }

    // Whether the square on show was made from the inputs, title and mode as
    // they read now. Print and Save as PDF refuse a square that is not, with
    // the document's message. A square that is not current is drawn dimmed.
    bool squareIsCurrent() const { return m_document->isCurrent(); }
    bool squareReadyToPrint();

    // The card Print and Save as PDF send.
    CardTexts cardTexts() const { return m_document->card(); }

    // Made on first use, so start-up makes none of it.
    HowItWorksWindow *howItWorksWindow() const { return m_howItWorks; }
    // Copy (Ctrl+C, the square's menu) and Export picture.
    SquareCopy &squareCopy() const { return *m_squareCopy; }

    // Where the client book is kept: the server Preferences chose, else the
    // file in the user's data folder.
    BookLocation bookLocation() const;
    // The password of a server book (the session's, the keyring's, or asked
    // once per session); empty for a file book or when the user cancelled,
    // so that a server that needs one refuses the login.
    QString bookPassword(const BookLocation &location);
    // The client book, opened when first used and again after Preferences
    // changed it; the Clients window, made when first shown.
    ClientBook &clientBook();
    ClientsWindow *clientsWindow() const { return m_clientsWindow; }
    // The Preferences dialog, made when first shown.
    PreferencesDialog *preferencesDialog() const { return m_preferences; }
    // Puts the mode the user last chose back; reads the settings, so only
    // once the window is up.
    void restoreRememberedMode();
    // Shows the square, and has every window draw and print numbers, in the
    // digits the user chose in Preferences (0-9 until then). The program
    // calls it once the window is up and again when Preferences is accepted.
    void showChosenDigits();

    int32_t lastDateRoot() const { return m_document->dateRoot(); }
    QString lastJoinedDate() const { return m_document->joinedDate(); }

    // Help opens its document through this; tests put a stand-in here.
    void setDocumentLauncher(std::unique_ptr<DocumentLauncher> launcher)
    {
        m_documentLauncher = std::move(launcher);
    }

    // Save as PDF asks for the file name through this, with the name it
    // proposes; an empty answer cancels. Tests answer in place of the dialog.
    using SaveDialog = std::function<QString(const QString &proposedPath)>;
    void setSaveDialog(SaveDialog dialog) { m_saveDialog = std::move(dialog); }
    // Cards from a list asks for its CSV file the same way.
    void setListDialog(SaveDialog dialog) { m_listDialog = std::move(dialog); }
    // The "Print cards..." dialog of the last list, while it is open.
    PrintCardsDialog *printCardsDialog() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    static constexpr int YearBoxWidth = 36;
    static constexpr int MinimumTitlePixelSize = 8;

    void createSquare();
    void createInputs();
    void createMenu();
    void createShortcuts();
    // The controls show the document and write what the user changes into it.
    void bindDocument();
    // A mode chosen from the menu (or by reopening an entry) shows or hides
    // the partner's boxes and is remembered.
    void showChosenMode(bool composite);
    // The boxes and "Added" as the document holds them.
    void showDocumentSquare();
    // Draws the square dimmed while it is not current and tells screen
    // readers which it is.
    void showSquareState();
    // A square on show that its inputs or title no longer match.
    bool squareIsStale() const { return m_document->hasSquare() && !squareIsCurrent(); }
    void dimAdded(bool stale);
    static std::optional<PractitionerDetails> singleAmuletFooter();
    // Keeps the page that just went out in the client book through the
    // keeper, and returns: a server book is written off this thread. A book
    // that fails is reported; the page has gone out all the same. Entries a
    // server does not take wait on this computer, said once per run.
    void keepInBook(BookEntry::Output output, const QString &destination);
    // The same for the cards of a list, all in one change.
    void keepInBook(QList<BookEntry> entries, BookEntry::Output output, const QString &destination);

    FormBehaviour *m_behaviour = nullptr;
    AmuletDocument *m_document = nullptr;
    LabelGrid *m_square = nullptr;
    BoxGrid m_grid;
    std::unique_ptr<DocumentLauncher> m_documentLauncher = std::make_unique<DesktopLauncher>();
    SaveDialog m_saveDialog;
    SaveDialog m_listDialog;
    QPointer<PrintCardsDialog> m_printCardsDialog;
    HowItWorksWindow *m_howItWorks = nullptr;
    SquareCopy *m_squareCopy = nullptr;
    std::shared_ptr<ClientBook> m_clientBook;
    // The keeper of the book chosen now, made on first use.
    BookKeeper &bookKeeper();
    BookKeeper *m_keeper = nullptr;
    bool m_keptLocallyTold = false;
    bool m_keepingCards = false;
    ClientsWindow *m_clientsWindow = nullptr;
    PreferencesDialog *m_preferences = nullptr;
};

extern TForm1 *Form1;
