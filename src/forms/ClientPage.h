#pragma once

// A client's page in the Clients window: the contact fields, notes and
// follow-up date for editing (saved as typed; Ctrl+Z takes back the last
// edit, saved too), and the client's amulets newest first. Open, Print
// cards..., Save as PDF... and Delete act on the selected amulets through
// the window (the signals below); "E-mail to client..." writes the selected
// (else the newest) amulet's PDF into a private temporary folder, opens the
// user's mail program with it through xdg-email and notes the sending in the
// client's record. On a book shared by several desks, a save that finds the
// details changed at another desk since the page read them asks before it
// overwrites them, and the other desk's details are shown in the question.
//
// The page reads and writes the book through a BookThread: a server book
// never on the window's thread. A client shows when the book's answer
// arrives (the page is empty and disabled until then), and the client asked
// for last is the one shown; saves go one at a time, each on the version
// the one before it gave, and what is typed meanwhile goes with the next.

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QWidget>

#include <QTemporaryDir>
#include <QTimer>

#include <array>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "BookEntry.h"
#include "Client.h"
#include "MailComposer.h"

class BookThread;
class ClientBook;
class ClientAmuletsModel;

class ClientPage : public QWidget {
    Q_OBJECT

public:
    explicit ClientPage(std::shared_ptr<ClientBook> book, QWidget *parent = nullptr);
    // Reads and writes the book through the window's BookThread.
    explicit ClientPage(std::shared_ptr<BookThread> books, QWidget *parent = nullptr);
    ~ClientPage() override;

    // Shows the client (0: nobody, the page is empty and disabled) once the
    // book answered; clientId() is the client asked for from now on.
    void showClient(qint64 clientId);
    qint64 clientId() const { return m_clientId; }
    // True once the client asked for last is shown.
    bool isShown() const { return m_shownSerial == m_loadSerial; }
    // True while details are on their way to the book.
    bool isSaving() const { return m_saving; }
    // Reads the client and their amulets again (after a change elsewhere).
    // Details typed and not saved yet stay on the page, with the version
    // they were typed on: their save asks when the book holds others now.
    // The amulets stay selected when asked (a change made elsewhere), else
    // none is (after the user's own command).
    void reload(bool keepSelection = false);
    // True while the page asks whether to overwrite another desk's details.
    bool isAsking() const { return m_asking; }
    QList<qint64> selectedAmuletIds() const;

    // Saves the details typed since the last save now (the page also does so
    // by itself a moment after the typing stops, and before it shows another
    // client or is hidden).
    void saveDetails();
    // Takes back the last edit of the details on the page, and saves that.
    void undoLastEdit();
    // "E-mail to client...": the selected amulet, else the newest.
    void emailAmulet();
    // The private folder the e-mailed PDF files are written into, kept until
    // the page goes; empty before the first.
    QString mailFolder() const { return m_mailFolder ? m_mailFolder->path() : QString(); }

    // How long typing pauses before the details are saved.
    static constexpr int SavePauseMs = 500;

    QLabel *nameLabel = nullptr;
    QLineEdit *phoneEdit = nullptr;
    QLineEdit *emailEdit = nullptr;
    QPlainTextEdit *notesEdit = nullptr;
    QCheckBox *followUpBox = nullptr;
    QDateEdit *followUpEdit = nullptr;
    QTableView *amuletList = nullptr;
    QPushButton *openButton = nullptr;
    QPushButton *printButton = nullptr;
    QPushButton *pdfButton = nullptr;
    QPushButton *deleteButton = nullptr;
    QPushButton *mailButton = nullptr;

signals:
    void openRequested(qint64 entryId);
    void printRequested(const QList<qint64> &entryIds);
    void pdfRequested(const QList<qint64> &entryIds);
    void deleteRequested(const QList<qint64> &entryIds);
    // The client's details were saved: the list shows them again.
    void detailsSaved(qint64 clientId);

protected:
    void hideEvent(QHideEvent *event) override;

private:
    // The details the page edits, for its own undo.
    enum class Field { Phone, Email, Notes, FollowUp };
    struct Edit {
        Field field;
        QString before; // the follow-up date as yyyy-MM-dd, empty for none
    };

    // A client and their amulets, as the book's thread reads them.
    struct Loaded {
        std::optional<Client> client;
        QList<BookEntry> amulets;
    };
    static Loaded load(ClientBook &book, qint64 clientId);
    void showLoaded(const Loaded &loaded);
    void reloaded(const Loaded &loaded, bool keepSelection);
    void showDetails(const Client &client);
    // The details were saved elsewhere since the page read them: the user
    // keeps those (shown on the page) or overwrites them with `typed`.
    void resolveConflict(const Client &typed, const Client &stored);
    void save(bool mayAsk);
    // Hands the details to the book; the answer comes to saved().
    void send(const Client &typed, bool mayAsk, bool overwrite);
    void saved(const Client &typed, bool mayAsk, const Client &stored);
    void saveFailed(const Client &typed, bool mayAsk, const std::exception_ptr &error);
    void showAmulets();
    void showSelectionState();
    void detailEdited(Field field);
    QString valueOf(Field field) const;
    void setValue(Field field, const QString &value);
    Client typedDetails() const;
    std::optional<BookEntry> amuletToSend() const;
    QString writeMailedPdf(const BookEntry &entry);
    void mailDone(qint64 clientId, const QString &fileName, const QDateTime &sent,
                  MailComposer::Outcome outcome, int exitCode);
    void appendToNotes(qint64 clientId, const QString &line);
    void appendWaitingNotes();
    void notesAppended(qint64 clientId, const Client &noted);

    std::shared_ptr<BookThread> m_books;
    qint64 m_clientId = 0;
    // showClient() counts its calls; the answer to the last one is shown.
    int m_loadSerial = 0;
    int m_shownSerial = 0;
    bool m_saving = false;
    // Typed while a save was on its way: it goes when that one is in.
    std::optional<Client> m_nextSave;
    // What the last save handed to the book gave, once the book's thread
    // ran it (read there only, by a save that follows it as the page goes).
    std::shared_ptr<std::optional<Client>> m_lastSave;
    // Lines for a client's notes that wait until no save is on its way.
    QList<std::pair<qint64, QString>> m_waitingNotes;
    Client m_client;
    ClientAmuletsModel *m_amulets = nullptr;
    QTimer m_saveTimer;
    QMetaObject::Connection m_focusWatch;
    bool m_dirty = false;
    // Set while the page fills its fields: those changes are not edits.
    bool m_showing = false;
    bool m_asking = false;
    // The edits of the details, newest last; typing on in one field is one
    // edit until another field is edited or the focus leaves it.
    std::vector<Edit> m_edits;
    // Each field's value after the last change the page saw, by Field.
    std::array<QString, 4> m_values;
    bool m_editOpen = false;
    std::unique_ptr<QTemporaryDir> m_mailFolder;
    int m_mailsWritten = 0;
};
