#pragma once

// The Clients window (Options > Clients..., Ctrl+L): the client book as a
// list, newest first until the user sorts it otherwise (the sort is kept
// with the columns), with a search box that filters as the user types.
// The commands act on the entries the user selected, and wait while none
// is; the first match of a search is selected. Open (Enter or a
// double-click) loads an entry into the amulet document the main window
// shows, which then prints the same page again; Delete removes entries for good after a
// confirmation; Export writes CSV (the owner's only) and Import reads it
// back in a thread of its own under a progress dialog; Print cards... shows
// the selected entries' cards as they were printed in the "Print cards..."
// dialog, and Save as PDF writes them into one file with the dialog's last
// choices. Made on first use and then only hidden, like the program's other
// windows.

#include <QLineEdit>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableView>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

#include "BookModel.h"
#include "CardTexts.h"
#include "ClientBook.h"
#include "MainSquare.h"
#include "PrintCardsDialog.h"

class ClientsWindow : public QWidget {
    Q_OBJECT

public:
    // Opens the book: throws BookError when it cannot be used.
    ClientsWindow(const MainSquare &main, std::shared_ptr<ClientBook> book);
    ~ClientsWindow() override;

    QLineEdit *searchBox = nullptr;
    QTableView *list = nullptr;
    QPushButton *openButton = nullptr;
    QPushButton *deleteButton = nullptr;
    QPushButton *exportButton = nullptr;
    QPushButton *importButton = nullptr;
    QPushButton *printButton = nullptr;
    QPushButton *pdfButton = nullptr;
    QPushButton *closeButton = nullptr;

    BookModel *model() const { return m_model.get(); }
    // The "Print cards..." dialog Print cards... opened, while it is open.
    PrintCardsDialog *printCardsDialog() const { return m_printCardsDialog; }

    void openSelected();
    void deleteSelected();
    void exportEntries();
    void importEntries();
    void printEntries();
    void saveEntriesAsPdf();
    // Shows the book as it is now, after an entry was added elsewhere.
    void refresh();
    // Shows the window, or brings it forward: the first time over the main
    // window, then where it was left; always wholly on the main window's
    // screen.
    void showOnMainScreen();

    // Export and Import ask for the file through these (an empty answer
    // cancels); tests answer in place of the dialogs.
    using FileDialog = std::function<QString(const QString &proposedPath)>;
    void setExportDialog(FileDialog dialog) { m_exportDialog = std::move(dialog); }
    void setImportDialog(FileDialog dialog) { m_importDialog = std::move(dialog); }
    // Save as PDF asks the same way, and so does Save report in Import's box.
    void setPdfDialog(FileDialog dialog) { m_pdfDialog = std::move(dialog); }
    void setReportDialog(FileDialog dialog) { m_reportDialog = std::move(dialog); }
    // Sees the progress dialog of a Print, Save as PDF or Import job as it is
    // made, before the first card or row; tests show it at once and cancel it.
    using ProgressHook = std::function<void(QProgressDialog &progress)>;
    void setProgressHook(ProgressHook hook) { m_progressHook = std::move(hook); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QList<qint64> selectedIds() const;
    void selectRow(int row);
    // Open, Delete, Print and Save as PDF only while an entry is selected.
    void showSelectionState();
    QString jobName(const QList<qint64> &ids, const QString &suffix);
    // Hands `send` the entries' cards one by one under a progress dialog;
    // false when the user cancelled, which ends the job with nothing sent.
    using CardSource = std::function<std::optional<CardTexts>()>;
    bool sendEntries(const QList<qint64> &ids, const std::function<void(const CardSource &)> &send);
    QString rememberedFolder() const;
    QString askSaveName(const FileDialog &dialog, const QString &caption, const QString &baseName,
                        const QString &suffix, const QString &filter);
    void rememberFolder(const QString &fileName) const;
    void saveImportReport(const QString &summary, QIODevice &refusals);

    QWidget &m_main;
    AmuletDocument &m_document;
    // Declared before the model, so that the model's query is gone before
    // the book's connection closes.
    std::shared_ptr<ClientBook> m_book;
    std::unique_ptr<BookModel> m_model;
    FileDialog m_exportDialog;
    FileDialog m_importDialog;
    FileDialog m_pdfDialog;
    FileDialog m_reportDialog;
    ProgressHook m_progressHook;
    QPointer<PrintCardsDialog> m_printCardsDialog;
    bool m_placed = false;
    bool m_importing = false;
};
