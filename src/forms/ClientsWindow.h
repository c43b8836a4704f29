#pragma once

// The Clients window (Options > Clients..., Ctrl+L): the client book as a
// list of clients on the left and the current client's page on the right.
// The search box searches as the user types (off the window's thread, through
// the list's model); the first match becomes current, and a search that finds
// nobody says so under the box. The list sorts by the header the user clicks,
// and the next window starts sorted the same way. Enter or a double-click
// loads the client's newest amulet into the amulet document the main window
// shows; Delete removes the selected clients with all their amulets after a
// confirmation; Print cards... and Save as PDF send the newest amulet of each
// selected client. The page's own commands (Open, Print cards..., Save as PDF,
// Delete of amulets) come here and act on the amulets it names. Export writes
// CSV of entries (the owner's only) and Import reads it back in a thread of
// its own under a progress dialog; "Back up client book..." copies the book
// into a file and "Restore client book..." puts one back. The book opens
// without its whole-file check, so the list shows at once; the check runs on
// another thread after the first rows and any damage it finds is shown above
// the list. Made on first use and then only hidden, like the program's other
// windows.
//
// A book on a PostgreSQL server is shared by the practice's desks: the list
// and the page follow changes made at other desks (a BookWatcher) without
// losing the selection, the search or what is being typed; amulets made here
// while the server did not answer are listed above the list as waiting for
// it; "Copy this computer's book to the server..." sends the file book's
// amulets that the server does not hold yet. Restore and the whole-file
// check are for a file book only. The window, its list and the client's page
// never wait on the server on the window's thread: their calls on the book go
// through one BookThread, and each command goes on when its answer arrives.

#include <QFutureWatcher>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QSplitter>
#include <QStringList>
#include <QTableView>
#include <QWidget>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

#include "BookThread.h"
#include "BookWatcher.h"
#include "CardTexts.h"
#include "ClientBook.h"
#include "ClientListModel.h"
#include "ClientPage.h"
#include "Handlers.h"
#include "MainSquare.h"
#include "PrintCardsDialog.h"

class ClientsWindow : public QWidget {
    Q_OBJECT

public:
    // Opens a file book: throws BookError when it cannot be used. A server
    // book is opened off the window's thread, and one that cannot be used is
    // shown in the error box; its password is for the connections of the
    // window's own threads.
    ClientsWindow(const MainSquare &main, std::shared_ptr<ClientBook> book,
                  const QString &password = {});
    ~ClientsWindow() override;

    QLineEdit *searchBox = nullptr;
    // "No clients match ..." under the search box; hidden while there are.
    QLabel *noMatchLabel = nullptr;
    // What the whole-file check found wrong with the book; hidden while the
    // book is whole.
    QLabel *damageLabel = nullptr;
    // The amulets waiting on this computer for the server; hidden while
    // none wait.
    QLabel *waitingLabel = nullptr;
    QSplitter *splitter = nullptr;
    QTableView *list = nullptr;
    ClientPage *page = nullptr;
    QPushButton *deleteButton = nullptr;
    QPushButton *printButton = nullptr;
    QPushButton *pdfButton = nullptr;
    QPushButton *exportButton = nullptr;
    QPushButton *importButton = nullptr;
    QPushButton *backupButton = nullptr;
    QPushButton *restoreButton = nullptr;
    QPushButton *copyToServerButton = nullptr;
    QPushButton *closeButton = nullptr;

    ClientListModel *model() const { return m_model.get(); }
    // Tells the window of changes made elsewhere.
    const BookWatcher *watcher() const { return m_watcher.get(); }
    // The "Print cards..." dialog Print cards... opened, while it is open.
    PrintCardsDialog *printCardsDialog() const { return m_printCardsDialog; }
    // The current client's id, 0 when no row is current.
    qint64 currentClientId() const;
    // The selected clients' ids, in the order the list shows them.
    QList<qint64> selectedClientIds() const;

    // The commands on the selected clients.
    void openSelected();
    void deleteSelected();
    void printSelected();
    void saveSelectedAsPdf();
    // The commands on amulets, as the client's page asks for them.
    void openEntry(qint64 entryId);
    void deleteEntries(const QList<qint64> &entryIds);
    void printEntries(const QList<qint64> &entryIds);
    void saveEntriesAsPdf(const QList<qint64> &entryIds);

    void exportEntries();
    void importEntries();
    void backUpBook();
    void restoreBook();
    // Sends every amulet of this computer's file book to the server book,
    // skipping those it holds already, off the window's thread; says how
    // many went and how many were there.
    void copyToServer();
    // Shows the book as it is now, after an entry was added elsewhere, and
    // the amulets waiting for the server.
    void refresh();
    // The file book Copy to server reads (ClientBook::defaultFileName()).
    void setLocalBookFile(const QString &fileName) { m_localBookFile = fileName; }
    // Shows the window, or brings it forward: the first time over the main
    // window, then where it was left; always wholly on the main window's
    // screen.
    void showOnMainScreen();

    // The file commands ask for the file through these (an empty answer
    // cancels); tests answer in place of the dialogs.
    using FileDialog = std::function<QString(const QString &proposedPath)>;
    void setExportDialog(FileDialog dialog) { m_exportDialog = std::move(dialog); }
    void setImportDialog(FileDialog dialog) { m_importDialog = std::move(dialog); }
    // Save as PDF asks the same way, and so does Save report in Import's box.
    void setPdfDialog(FileDialog dialog) { m_pdfDialog = std::move(dialog); }
    void setReportDialog(FileDialog dialog) { m_reportDialog = std::move(dialog); }
    void setBackupDialog(FileDialog dialog) { m_backupDialog = std::move(dialog); }
    void setRestoreDialog(FileDialog dialog) { m_restoreDialog = std::move(dialog); }
    // Sees the progress dialog of a Print, Save as PDF or Import job as it is
    // made, before the first card or row; tests show it at once and cancel it.
    using ProgressHook = std::function<void(QProgressDialog &progress)>;
    void setProgressHook(ProgressHook hook) { m_progressHook = std::move(hook); }

signals:
    // The whole-file check ended; `damage` is empty when the book is whole.
    void bookChecked(const QStringList &damage);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    bool confirmsDeletion(const QString &question);
    void makeModel();
    void selectRow(int row);
    // After rows arrived: the client wanted current again, else the first
    // match of a search with text.
    void chooseCurrentRow();
    void showCurrentClient();
    void showSearchResult(const QString &typed, int rows);
    void startWholeCheck();
    void showDamage(const QStringList &damage);
    void showWaiting();
    // Starts telling changes made elsewhere to the book as it is now.
    void watchBook();
    // The book changed elsewhere.
    void followChange();
    // The list, the page (keeping the amulets selected on it, for a change
    // made elsewhere) and the waiting amulets as they are now.
    void readAgain(bool keepAmuletSelection);
    // Reads the list again, keeping the current client current.
    void reloadList();
    // Delete, Print and Save as PDF only while a client is selected.
    void showSelectionState();
    // Runs `job` on the book (off the window's thread for a server book) and
    // hands what it returned to `then`; an error the job threw is shown as
    // every command's error is, and `then` is not called.
    template <typename Job, typename Then> void ask(Job job, Then then)
    {
        m_books->run(this, std::move(job),
                     [then](auto answer) mutable { runGuarded([&] { then(answer.get()); }); });
    }
    // Deletes for good after asking: `read` reads from the book what the
    // question needs, `question` makes it from what was read, and when the
    // user agrees `remove` runs on the book and `then` after it. One
    // question at a time: Delete pressed again while the book is read for
    // the first one asks nothing more.
    template <typename Read, typename Question, typename Remove, typename Then>
    void deleteAfterAsking(Read read, Question question, Remove remove, Then then)
    {
        if (m_deleteAsked)
            return;
        m_deleteAsked = true;
        m_books->run(this, std::move(read), [this, question, remove, then](auto answer) mutable {
            m_deleteAsked = false;
            runGuarded([&] {
                if (confirmsDeletion(question(answer.get())))
                    ask(std::move(remove), std::move(then));
            });
        });
    }
    // The newest amulet of each client, in the clients' order; a client
    // without one is left out.
    void withNewestAmuletsOf(const QList<qint64> &clientIds,
                             std::function<void(const QList<qint64> &)> then);
    // The entries of the ids, in their order; nullopt for one deleted.
    using ReadEntries = QList<std::optional<BookEntry>>;
    void withEntries(const QList<qint64> &ids, std::function<void(const ReadEntries &)> then);
    static QString jobName(const ReadEntries &entries, const QString &suffix);
    // Hands `send` the entries' cards one by one under a progress dialog;
    // false when the user cancelled, which ends the job with nothing sent.
    using CardSource = std::function<std::optional<CardTexts>()>;
    bool sendEntries(const ReadEntries &entries,
                     const std::function<void(const CardSource &)> &send);
    // Runs `job` on a thread of its own under a window-modal progress box
    // that `update` brings up to date every few tenths of a second. Cancel,
    // or the program quitting while the job runs, sets `cancelled`, which the
    // job reads. False when the job threw after it was cancelled; what it
    // threw otherwise is thrown again here.
    bool runWithProgress(QProgressDialog &progress, std::atomic<bool> &cancelled,
                         const std::function<void()> &job, const std::function<void()> &update);
    QString rememberedFolder() const;
    QString askSaveName(const FileDialog &dialog, const QString &caption, const QString &baseName,
                        const QString &suffix, const QString &filter);
    QString askOpenName(const FileDialog &dialog, const QString &caption, const QString &filter);
    void rememberFolder(const QString &fileName) const;
    void saveImportReport(const QString &summary, QIODevice &refusals);

    QWidget &m_main;
    AmuletDocument &m_document;
    // Declared before the model, so that the model's searches end before the
    // book goes.
    std::shared_ptr<ClientBook> m_book;
    const QString m_password;
    std::shared_ptr<BookThread> m_books;
    std::unique_ptr<ClientListModel> m_model;
    std::unique_ptr<BookWatcher> m_watcher;
    // A Delete's question is being read from the book.
    bool m_deleteAsked = false;
    QString m_localBookFile;
    FileDialog m_exportDialog;
    FileDialog m_importDialog;
    FileDialog m_pdfDialog;
    FileDialog m_reportDialog;
    FileDialog m_backupDialog;
    FileDialog m_restoreDialog;
    ProgressHook m_progressHook;
    QPointer<PrintCardsDialog> m_printCardsDialog;
    QFutureWatcher<QStringList> m_wholeCheck;
    // The client to make current again when the list's rows come back.
    qint64 m_wantedClient = 0;
    // The clients to select again when the list's rows come back.
    QList<qint64> m_wantedSelection;
    bool m_checkStarted = false;
    bool m_columnsFitted = false;
    bool m_placed = false;
    bool m_importing = false;
    bool m_copying = false;
    bool m_refreshWhenBack = false;
};
