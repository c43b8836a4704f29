#pragma once

// A client's page in the Clients window: the contact fields, notes and
// follow-up date for editing (saved as typed; Ctrl+Z takes back the last
// edit, saved too), and the client's amulets newest first. Open, Print
// cards..., Save as PDF... and Delete act on the selected amulets through
// the window (the signals below); "E-mail to client..." writes the selected
// (else the newest) amulet's PDF into a private temporary folder, opens the
// user's mail program with it through xdg-email and notes the sending in the
// client's record.

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QWidget>

#include <memory>

class ClientBook;

class ClientPage : public QWidget {
    Q_OBJECT

public:
    explicit ClientPage(std::shared_ptr<ClientBook> book, QWidget *parent = nullptr);
    ~ClientPage() override;

    // Shows the client (0: nobody, the page is empty and disabled).
    void showClient(qint64 clientId);
    qint64 clientId() const { return m_clientId; }
    // Reads the client and their amulets again (after a change elsewhere).
    void reload();
    QList<qint64> selectedAmuletIds() const;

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

private:
    std::shared_ptr<ClientBook> m_book;
    qint64 m_clientId = 0;
};
