/*
 * Keeps one client's details and amulets on a page in step with the book. Reading goes through
 * showClient() or reload(), which run load() by way of the BookThread and fill the widgets from
 * its answer. Writing starts in detailEdited(), which marks the details dirty and starts a timer;
 * save() then builds a record, send() hands it over, and saved() or saveFailed() takes the answer.
 * m_client is the record the next save builds on, version included, while m_clientId and the load
 * serial tell whether a late answer still concerns the page. Lines added to the notes after an
 * e-mail wait for saves under way.
 */
#include "ClientPage.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QMessageBox>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>

#include "BookDates.h"
#include "BookEntries.h"
#include "BookError.h"
#include "BookThread.h"
#include "CardSheet.h"
#include "ClientBook.h"
#include "DefaultPrinter.h"
#include "Handlers.h"
#include "MailComposer.h"
#include "MessageBoxes.h"
#include "PdfPrintTarget.h"
#include "SaveProposal.h"

// The client's amulets, newest first, as the book keeps them: what went out
// is never edited, so nothing here is editable.
class ClientAmuletsModel : public QAbstractTableModel {
public:
    // ColumnCount has to stay last, since its value is the number of columns. A new column goes
    // before it and needs a case in both data() and headerData(), or its cells and heading stay
    // empty.
    enum Column { When, Title, How, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    void setAmulets(QList<BookEntry> amulets)
    {
        // The reset makes attached views drop their selection and current row, so a caller that
        // wants rows to stay selected has to note them first and select them again, as reloaded()
        // does.
        beginResetModel();
        m_amulets = std::move(amulets);
        endResetModel();
    }
    const QList<BookEntry> &amulets() const { return m_amulets; }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        // Rows of a table have no children, so a valid parent gets 0 here and in columnCount(), as
        // Qt expects of a flat model.
        return parent.isValid() ? 0 : int(m_amulets.size());
    }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : ColumnCount;
    }
    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    // The texts the book's list shows, in its words.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override
    {
        // Tool tips get the same text as the cell, so a long path cut off by a narrow column can
        // still be read in full.
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
            return {};
        const BookEntry &entry = m_amulets.at(index.row());
        switch (index.column()) {
        case When:
            return QLocale().toString(entry.madeAt.toLocalTime(), QLocale::ShortFormat);
        case Title:
            return entry.title;
        case How:
            // The destination is a file path for a saved amulet and goes out with the platform's
            // separators. For any other output it is put into the "Printed on" text as it stands.
            if (entry.output == BookEntry::Output::Saved)
                return QCoreApplication::translate("ClientAmuletsModel", "Saved to %1")
                    .arg(QDir::toNativeSeparators(entry.destination));
            return QCoreApplication::translate("ClientAmuletsModel", "Printed on %1")
                .arg(entry.destination);
        default:
            return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        switch (section) {
        case When:
            return QCoreApplication::translate("ClientAmuletsModel", "When");
        case Title:
            return QCoreApplication::translate("ClientAmuletsModel", "Title");
        case How:
            return QCoreApplication::translate("ClientAmuletsModel", "How");
        default:
            return {};
        }
    }

private:
    QList<BookEntry> m_amulets;
};

namespace {

// On a folder the Exe right is the right to enter it: without it even the owner could not open the
// files inside. Group and others get nothing.
constexpr QFile::Permissions OwnerOnlyFolder =
    QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

// When canonical() gives an empty text, the three parts are shown as they were entered, joined by
// slashes: "31", "2" and "1960" would then read 31/2/1960 rather than leave the heading without a
// date.
QString birthDate(const QString &day, const QString &month, const QString &year)
{
    const QString canonical = BookDates::canonical(day, month, year);
    return canonical.isEmpty() ? QStringList{day, month, year}.join(QLatin1Char('/')) : canonical;
}

} // namespace

// Wraps the book in a BookThread that this page creates for itself, then goes on through the other
// constructor, so there is one place where the page is built.
ClientPage::ClientPage(std::shared_ptr<ClientBook> book, QWidget *parent)
    : ClientPage(std::make_shared<BookThread>(std::move(book)), parent)
{
}

ClientPage::ClientPage(std::shared_ptr<BookThread> books, QWidget *parent)
    : QWidget(parent), m_books(std::move(books))
{
    setObjectName(QStringLiteral("clientPage"));

    nameLabel = new QLabel(this);
    // QLabel otherwise guesses whether a text is rich text, and a name that happens to contain
    // markup would be rendered instead of shown as it is.
    nameLabel->setTextFormat(Qt::PlainText);
    nameLabel->setWordWrap(true);
    nameLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont heading = nameLabel->font();
    heading.setBold(true);
    heading.setPointSizeF(heading.pointSizeF() * 1.2);
    nameLabel->setFont(heading);

    phoneEdit = new QLineEdit(this);
    emailEdit = new QLineEdit(this);
    notesEdit = new QPlainTextEdit(this);
    // Tab moves on to the next field instead of going into the notes as a character, so the page
    // can be walked through by keyboard.
    notesEdit->setTabChangesFocus(true);
    followUpBox = new QCheckBox(tr("Follow &up on"), this);
    followUpEdit = new QDateEdit(this);
    followUpEdit->setCalendarPopup(true);
    followUpEdit->setAccessibleName(tr("Follow-up date"));

    auto *details = new QFormLayout;
    details->addRow(tr("P&hone:"), phoneEdit);
    details->addRow(tr("E-&mail:"), emailEdit);
    details->addRow(tr("&Notes:"), notesEdit);
    auto *followUpRow = new QHBoxLayout;
    followUpRow->addWidget(followUpBox);
    followUpRow->addWidget(followUpEdit);
    followUpRow->addStretch();
    details->addRow(followUpRow);

    m_amulets = new ClientAmuletsModel(this);
    amuletList = new QTableView(this);
    amuletList->setModel(m_amulets);
    amuletList->setSelectionBehavior(QAbstractItemView::SelectRows);
    amuletList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    amuletList->horizontalHeader()->setStretchLastSection(true);
    amuletList->verticalHeader()->hide();
    amuletList->setAccessibleName(tr("Amulets of the client"));

    openButton = new QPushButton(tr("&Open"), this);
    printButton = new QPushButton(tr("&Print cards..."), this);
    pdfButton = new QPushButton(tr("Save as PD&F..."), this);
    deleteButton = new QPushButton(tr("&Delete"), this);
    mailButton = new QPushButton(tr("E-mail to &client..."), this);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {openButton, printButton, pdfButton, deleteButton})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(mailButton);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(nameLabel);
    layout->addLayout(details, 1);
    layout->addWidget(amuletList, 2);
    layout->addLayout(buttons);

    // Each edit starts the timer afresh, so only a pause saves: with edits at 0 and 400 ms and a
    // pause of 500 ms, one save comes at 900 ms.
    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(SavePauseMs);
    connect(&m_saveTimer, &QTimer::timeout, this,
            [this] { runGuarded([this] { saveDetails(); }); });
    connect(phoneEdit, &QLineEdit::textChanged, this, [this] { detailEdited(Field::Phone); });
    connect(emailEdit, &QLineEdit::textChanged, this, [this] { detailEdited(Field::Email); });
    connect(notesEdit, &QPlainTextEdit::textChanged, this, [this] { detailEdited(Field::Notes); });
    connect(followUpBox, &QCheckBox::toggled, this, [this](bool on) {
        followUpEdit->setEnabled(on);
        detailEdited(Field::FollowUp);
    });
    connect(followUpEdit, &QDateEdit::dateChanged, this, [this] { detailEdited(Field::FollowUp); });
    // Typing on after the focus came back is another edit.
    m_focusWatch =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *) {
            // old is null when no widget had the focus before. A field that loses the focus closes
            // the open edit, so the next change gets an undo entry of its own even in the same
            // field.
            if (old && isAncestorOf(old))
                m_editOpen = false;
        });

    // Ctrl+Z in a text field is the field's own undo; elsewhere on the page
    // it takes back the page's last edit.
    auto *undo = new QShortcut(QKeySequence::Undo, this);
    // The shortcut acts only while the focus is on the page or on one of its children, so Ctrl+Z
    // elsewhere in the window does not change this client.
    undo->setContext(Qt::WidgetWithChildrenShortcut);
    connectHandler(undo, &QShortcut::activated, this, &ClientPage::undoLastEdit);

    // setModel() above created this selection model. Giving the list another model later would
    // replace it and leave this connection behind on the old one.
    connect(amuletList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ClientPage::showSelectionState);
    // A model reset empties the selection without a selectionChanged signal, so the buttons have
    // to be brought up to date from here as well.
    connect(m_amulets, &QAbstractItemModel::modelReset, this, &ClientPage::showSelectionState);
    // Opening takes a single amulet. The current row wins if it is selected; Ctrl+click can leave
    // it current but unselected, and then the topmost selected row is opened. With row 2 selected
    // and row 5 just deselected, row 2 opens.
    connect(openButton, &QPushButton::clicked, this, [this] {
        const QModelIndex current = amuletList->currentIndex();
        const QList<qint64> ids = selectedAmuletIds();
        if (ids.isEmpty())
            return;
        const bool currentSelected =
            current.isValid() && amuletList->selectionModel()->isRowSelected(current.row());
        emit openRequested(currentSelected ? m_amulets->amulets().at(current.row()).id
                                           : ids.first());
    });
    // Going through the button gives double-click the same choice of amulet, and nothing happens
    // while the button is disabled.
    connect(amuletList, &QAbstractItemView::doubleClicked, openButton, &QPushButton::click);
    connect(printButton, &QPushButton::clicked, this, [this] {
        if (const QList<qint64> ids = selectedAmuletIds(); !ids.isEmpty())
            emit printRequested(ids);
    });
    connect(pdfButton, &QPushButton::clicked, this, [this] {
        if (const QList<qint64> ids = selectedAmuletIds(); !ids.isEmpty())
            emit pdfRequested(ids);
    });
    connect(deleteButton, &QPushButton::clicked, this, [this] {
        if (const QList<qint64> ids = selectedAmuletIds(); !ids.isEmpty())
            emit deleteRequested(ids);
    });
    connectHandler(mailButton, &QPushButton::clicked, this, &ClientPage::emailAmulet);

    // Starts with nobody shown, which also disables the page until a client is loaded.
    showDetails(Client{});
}

ClientPage::~ClientPage()
{
    // Closing the window in QWidget's destructor moves the focus, when this
    // page is no longer a ClientPage.
    disconnect(m_focusWatch);
    // Hiding saved what was typed; this is for a page never shown. No box
    // asks now: details changed at another desk stay as they are.
    try {
        save(false);
        // The book's thread still runs what it was handed, in order: what
        // was typed after the save on its way follows it there, on the
        // version it gave, and only when the book took it.
        if (m_saving && m_nextSave) {
            // If a save was still on its way, save(false) only parked the details in m_nextSave.
            // The job gets copies of them and of the shared result, as the page's members will be
            // gone when it runs.
            m_books->run(
                this,
                [next = *m_nextSave, given = m_lastSave](ClientBook &on) {
                    // The result is empty when the save before it threw. Then there is no version
                    // to go on with, and these details are dropped as well.
                    if (!*given || (*given)->id != next.id)
                        return;
                    Client typed = next;
                    typed.version = (*given)->version;
                    try {
                        on.saveDetails(typed, false);
                    } catch (const std::exception &error) {
                        qWarning("%s", error.what());
                    }
                },
                [](const BookAnswer<std::monostate> &) {});
        }
        // No answer will be waited for any more, and with the flag still set appendWaitingNotes()
        // would do nothing. The lines are handed over after the saves above and so run after them.
        m_saving = false;
        appendWaitingNotes();
    } catch (const std::exception &error) {
        qWarning("%s", error.what());
    }
}

void ClientPage::hideEvent(QHideEvent *event)
{
    runGuarded([this] { saveDetails(); });
    QWidget::hideEvent(event);
}

// Static, so that the code run for the BookThread cannot reach the page's members or widgets. For
// a client the book does not have, both parts of the result stay empty.
ClientPage::Loaded ClientPage::load(ClientBook &book, qint64 clientId)
{
    Loaded loaded;
    loaded.client = book.client(clientId);
    if (loaded.client)
        loaded.amulets = book.amuletsOf(clientId);
    return loaded;
}

void ClientPage::showClient(qint64 clientId)
{
    // Handed to the book before the reading below, so read back by it.
    runGuarded([this] { saveDetails(); });
    // Each call gets a number that its answer carries along. If client 7 is asked for as number 1
    // and client 9 as number 2, the answer for 7 finds that 1 is no longer the latest and is
    // dropped, whichever arrives first.
    const int serial = ++m_loadSerial;
    // Changed only after saveDetails() above: save() does nothing when m_client.id and m_clientId
    // differ, so setting this earlier would leave the former client's last typing unsaved.
    m_clientId = clientId;
    if (clientId == 0) {
        m_shownSerial = serial;
        showLoaded({});
        return;
    }
    m_books->run(
        this, [clientId](ClientBook &on) { return load(on, clientId); },
        [this, serial](BookAnswer<Loaded> answer) {
            // A client asked for since wins.
            if (serial != m_loadSerial)
                return;
            m_shownSerial = serial;
            // On failure nobody is shown: the client is asked for again when
            // the list shows them again.
            if (answer.failed())
                showLoaded({});
            runGuarded([&] { showLoaded(answer.get()); });
        });
    // Until the server's answer, nobody's details are there to be typed on.
    if (m_shownSerial != serial) {
        // Skipped if the answer already came while run() was being called: m_shownSerial then
        // equals serial, and clearing here would wipe the client just shown.
        showDetails(Client{});
        m_amulets->setAmulets({});
    }
}

// A client that was not found sets m_clientId back to 0, so detailEdited(), save() and reload()
// all do nothing until another one is asked for.
void ClientPage::showLoaded(const Loaded &loaded)
{
    m_clientId = loaded.client ? loaded.client->id : 0;
    showDetails(loaded.client.value_or(Client{}));
    m_amulets->setAmulets(loaded.amulets);
    amuletList->resizeColumnsToContents();
}

void ClientPage::reload(bool keepSelection)
{
    if (m_clientId == 0 || m_asking)
        return;
    const qint64 clientId = m_clientId;
    // The number is read, not raised: a reload does not make the page count as waiting for a
    // client, but a showClient() called meanwhile makes its answer out of date.
    const int serial = m_loadSerial;
    m_books->run(
        this, [clientId](ClientBook &on) { return load(on, clientId); },
        [this, serial, keepSelection](BookAnswer<Loaded> answer) {
            // Another client is shown by now, or the page asks about a save.
            if (serial != m_loadSerial || m_asking)
                return;
            runGuarded([&] { reloaded(answer.get(), keepSelection); });
        });
}

void ClientPage::reloaded(const Loaded &loaded, bool keepSelection)
{
    const std::optional<Client> &client = loaded.client;
    if (!client) {
        // Deleted elsewhere: what was typed has nothing to go to.
        m_dirty = false;
        // Both are cleared before showClient(0), which begins with saveDetails() and would hand
        // the typed text to the book. A record left in m_nextSave would be sent once the save
        // under way is answered.
        m_nextSave.reset();
        showClient(0);
        return;
    }
    if (m_dirty || m_saving) {
        // Only what the page does not edit is taken over. The version stays the one the typing is
        // based on, so a change made elsewhere still comes up as a conflict instead of being
        // overwritten unnoticed.
        m_client.amulets = client->amulets;
        m_client.latest = client->latest;
    } else if (client->phone != m_client.phone || client->email != m_client.email ||
               client->notes != m_client.notes || client->followUp != m_client.followUp) {
        showDetails(*client);
    } else {
        // The fields keep their undo while the book holds the same details.
        m_client = *client;
    }
    // Remembered as ids and before the model is reset, which empties the selection. Rows would not
    // do: when a new amulet comes in on top, the one in row 0 moves to row 1. Ids no longer in the
    // list are passed over.
    const QList<qint64> selected = keepSelection ? selectedAmuletIds() : QList<qint64>();
    const QList<BookEntry> &amulets = loaded.amulets;
    m_amulets->setAmulets(amulets);
    for (int row = 0; row < amulets.size(); ++row) {
        if (selected.contains(amulets.at(row).id))
            amuletList->selectionModel()->select(
                m_amulets->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

void ClientPage::showDetails(const Client &client)
{
    m_client = client;
    m_saveTimer.stop();
    m_dirty = false;
    m_edits.clear();
    m_editOpen = false;
    // The order has to match the Field enum, which indexes this array. The date is kept in the
    // same form valueOf() returns, because undo compares and restores these texts.
    m_values = {client.phone, client.email, client.notes,
                client.followUp.isValid() ? client.followUp.toString(Qt::ISODate) : QString()};
    {
        const QScopedValueRollback showing(m_showing, true);
        if (client.id == 0) {
            nameLabel->clear();
        } else if (client.composite) {
            nameLabel->setText(
                tr("%1, born %2, and %3, born %4")
                    .arg(client.name, birthDate(client.day, client.month, client.year),
                         client.partnerName,
                         birthDate(client.partnerDay, client.partnerMonth, client.partnerYear)));
        } else {
            nameLabel->setText(
                tr("%1, born %2")
                    .arg(client.name, birthDate(client.day, client.month, client.year)));
        }
        phoneEdit->setText(client.phone);
        emailEdit->setText(client.email);
        notesEdit->setPlainText(client.notes);
        followUpBox->setChecked(client.followUp.isValid());
        // Without a follow-up the date field is filled with a proposal one week ahead, so ticking
        // the box on 10 March offers 17 March. The unticked box keeps it from being saved.
        followUpEdit->setDate(client.followUp.isValid() ? client.followUp
                                                        : QDate::currentDate().addDays(7));
        // Set here as well because toggled is emitted only on a change: going from one client
        // without a follow-up to another would not run the handler.
        followUpEdit->setEnabled(client.followUp.isValid());
    }
    setEnabled(client.id != 0);
}

void ClientPage::showSelectionState()
{
    const bool selected = amuletList->selectionModel()->hasSelection();
    for (QPushButton *button : {openButton, printButton, pdfButton, deleteButton})
        button->setEnabled(selected);
    // Depends on the list and not on the selection, since amuletToSend() falls back to the newest
    // amulet when none is selected.
    mailButton->setEnabled(!m_amulets->amulets().isEmpty());
}

QList<qint64> ClientPage::selectedAmuletIds() const
{
    QList<int> rows;
    for (const QModelIndex &index : amuletList->selectionModel()->selectedRows())
        rows << index.row();
    // The selection model gives rows in the order of its ranges, not of the list. Selecting row 4
    // and then row 1 still has to yield row 1 first, because Open takes the first id as the
    // topmost.
    std::sort(rows.begin(), rows.end());
    QList<qint64> ids;
    for (const int row : rows)
        ids << m_amulets->amulets().at(row).id;
    return ids;
}

// Gives every field as a text, so the undo list can treat them alike. An unticked follow-up is the
// empty text, whatever date the disabled date field still holds.
QString ClientPage::valueOf(Field field) const
{
    switch (field) {
    case Field::Phone:
        return phoneEdit->text();
    case Field::Email:
        return emailEdit->text();
    case Field::Notes:
        return notesEdit->toPlainText();
    case Field::FollowUp:
        return followUpBox->isChecked() ? followUpEdit->date().toString(Qt::ISODate) : QString();
    }
    return {};
}

void ClientPage::setValue(Field field, const QString &value)
{
    const QScopedValueRollback showing(m_showing, true);
    switch (field) {
    case Field::Phone:
        phoneEdit->setText(value);
        break;
    case Field::Email:
        emailEdit->setText(value);
        break;
    case Field::Notes:
        notesEdit->setPlainText(value);
        break;
    case Field::FollowUp: {
        // An empty text gives an invalid date, which unticks the box and leaves the date field as
        // it was.
        const QDate date = QDate::fromString(value, Qt::ISODate);
        followUpBox->setChecked(date.isValid());
        followUpEdit->setEnabled(date.isValid());
        if (date.isValid())
            followUpEdit->setDate(date);
        break;
    }
    }
}

// One edit is typing on in one field; it remembers what the field held
// before it began.
void ClientPage::detailEdited(Field field)
{
    if (m_showing || m_clientId == 0)
        return;
    if (!m_editOpen || m_edits.empty() || m_edits.back().field != field) {
        // The change signal comes when the field already holds the new text, so the old one is
        // found only in m_values, and the entry must be made before that is refreshed below.
        // Typing "12" on to "123" and "1234" makes one entry, with "12" as its before.
        m_edits.push_back({field, m_values[std::size_t(field)]});
        m_editOpen = true;
    }
    m_values[std::size_t(field)] = valueOf(field);
    m_dirty = true;
    m_saveTimer.start();
}

// Entries whose former value the field already holds are dropped from the end first, so that a
// press of Ctrl+Z is not spent on a change nobody can see. Then one entry is put back and saved at
// once, without waiting for the timer.
void ClientPage::undoLastEdit()
{
    // An edit the field's own undo took back already leaves nothing to do.
    while (!m_edits.empty() && m_edits.back().before == valueOf(m_edits.back().field))
        m_edits.pop_back();
    if (m_edits.empty())
        return;
    const Edit edit = m_edits.back();
    m_edits.pop_back();
    m_editOpen = false;
    setValue(edit.field, edit.before);
    // setValue() works with m_showing set, so detailEdited() ignores its signals. What that method
    // would have recorded is therefore done by hand here and in the next line.
    m_values[std::size_t(edit.field)] = edit.before;
    m_dirty = true;
    saveDetails();
}

Client ClientPage::typedDetails() const
{
    // Starting from the last known record carries along the id, the version and whatever else the
    // page does not edit; only the four fields below are replaced.
    Client client = m_client;
    client.phone = phoneEdit->text();
    client.email = emailEdit->text();
    client.notes = notesEdit->toPlainText();
    client.followUp = followUpBox->isChecked() ? followUpEdit->date() : QDate();
    return client;
}

void ClientPage::saveDetails()
{
    save(true);
}

void ClientPage::save(bool mayAsk)
{
    m_saveTimer.stop();
    // The ids differ while a client asked for is still loading, when the fields do not belong to
    // that client. While the conflict question is open its answer decides first. Returning here
    // leaves m_dirty as it was, so a later call can still save.
    if (!m_dirty || m_clientId == 0 || m_asking || m_client.id != m_clientId)
        return;
    const Client typed = typedDetails();
    // Cleared before the details go out, so that typing during the save marks the page again;
    // saveFailed() sets it back when needed.
    m_dirty = false;
    // One save at a time, each on the version the one before gave.
    if (m_saving) {
        m_nextSave = typed;
        return;
    }
    send(typed, mayAsk, false);
}

void ClientPage::send(const Client &typed, bool mayAsk, bool overwrite)
{
    m_saving = true;
    // Shared by the job and the page: it stays empty if saveDetails() throws, which is how the job
    // queued by the destructor learns that there is no version to follow.
    auto given = std::make_shared<std::optional<Client>>();
    m_lastSave = given;
    m_books->run(
        this,
        [typed, overwrite, given](ClientBook &on) {
            *given = on.saveDetails(typed, overwrite);
            return **given;
        },
        [this, typed, mayAsk](BookAnswer<Client> answer) {
            // Cleared before the answer is dealt with, because saved() and saveFailed() may start
            // another save that sets it again. Clearing it afterwards would let two saves overlap.
            m_saving = false;
            if (answer.failed())
                saveFailed(typed, mayAsk, answer.error());
            else
                saved(typed, mayAsk, answer.get());
        });
}

void ClientPage::saved(const Client &typed, bool mayAsk, const Client &stored)
{
    std::optional<Client> next = std::exchange(m_nextSave, std::nullopt);
    // The user may have moved on to another client while the save was on its way; m_client is that
    // client's by then and must not be replaced.
    if (typed.id == m_client.id)
        m_client = stored;
    if (next && next->id == stored.id) {
        // Details typed during the save still carry the version from before it. If that was 4 and
        // the save gave 5, they go out with 5; with 4 the page's own save would look like another
        // desk's change.
        next->version = stored.version;
        send(*next, mayAsk, false);
    }
    appendWaitingNotes();
    emit detailsSaved(typed.id);
}

void ClientPage::saveFailed(const Client &typed, bool mayAsk, const std::exception_ptr &error)
{
    // What was typed since is what the page shows, and what is asked about.
    const Client latest = std::exchange(m_nextSave, std::nullopt).value_or(typed);
    // Rethrowing lets the handlers sort the failure by type. They are tried in order, so the
    // conflict comes ahead of the general case.
    try {
        std::rethrow_exception(error);
    } catch (const BookConflict &conflict) {
        if (mayAsk) {
            // The question settles what becomes of the details, so this branch returns without
            // marking them unsaved.
            resolveConflict(latest, conflict.stored());
            appendWaitingNotes();
            return;
        }
        qWarning("%s", conflict.what());
    } catch (const std::exception &failure) {
        if (mayAsk)
            showErrorBox(QString::fromUtf8(failure.what()));
        else
            qWarning("%s", failure.what());
    }
    // A save the book refuses leaves the details marked unsaved: the next
    // pause in typing, hiding the page or showing another client tries again.
    if (latest.id == m_clientId)
        m_dirty = true;
    appendWaitingNotes();
}

void ClientPage::resolveConflict(const Client &typed, const Client &stored)
{
    QMessageBox box(QMessageBox::Question, applicationTitle(),
                    tr("This client's details were changed at another desk after you opened "
                       "them."),
                    QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("ConflictBox"));
    box.setInformativeText(tr("Keep the other desk's version, or overwrite it with yours?"));
    QStringList other{tr("Phone: %1").arg(stored.phone), tr("E-mail: %1").arg(stored.email)};
    if (stored.followUp.isValid())
        other
            << tr("Follow up on %1").arg(QLocale().toString(stored.followUp, QLocale::ShortFormat));
    other << tr("Notes:") << stored.notes;
    box.setDetailedText(other.join(QLatin1Char('\n')));
    QPushButton *keep =
        box.addButton(tr("&Keep the other desk's version"), QMessageBox::RejectRole);
    QPushButton *overwrite = box.addButton(tr("&Overwrite with yours"), QMessageBox::AcceptRole);
    // Nothing is overwritten unless the user says so.
    box.setDefaultButton(keep);
    box.setEscapeButton(keep);
    {
        // exec() runs an event loop of its own, in which timers and answers from the book still
        // arrive. The flag keeps save() and reload() from acting meanwhile, and is restored before
        // the choice is carried out.
        const QScopedValueRollback asking(m_asking, true);
        box.exec();
    }
    if (box.clickedButton() == overwrite) {
        // Sent with overwrite on, since the record still carries the version the book has just
        // turned down.
        send(typed, true, true);
        return;
    }
    // Showing the stored details also empties the undo list, so Ctrl+Z cannot bring back entries
    // made before the question. If another client is on the page by now, its fields are left
    // alone.
    if (typed.id == m_clientId)
        showDetails(stored);
    emit detailsSaved(typed.id);
}

// Makes the same choice as the Open button, the current row if selected, else the topmost selected
// one, and with nothing selected falls back to the first row, the newest amulet.
std::optional<BookEntry> ClientPage::amuletToSend() const
{
    const QList<BookEntry> &amulets = m_amulets->amulets();
    if (amulets.isEmpty())
        return std::nullopt;
    const QModelIndex current = amuletList->currentIndex();
    if (current.isValid() && amuletList->selectionModel()->isRowSelected(current.row()))
        return amulets.at(current.row());
    const QModelIndexList selected = amuletList->selectionModel()->selectedRows();
    if (!selected.isEmpty()) {
        int first = selected.first().row();
        for (const QModelIndex &index : selected)
            first = std::min(first, index.row());
        return amulets.at(first);
    }
    return amulets.first();
}

// The amulet's page as Save as PDF writes it, one card on the page, under
// the name Save as PDF proposes, in a folder of its own inside the private
// folder: the mail program may still be reading an earlier file of the
// same name.
QString ClientPage::writeMailedPdf(const BookEntry &entry)
{
    if (!m_mailFolder) {
        auto folder = std::make_unique<QTemporaryDir>(
            QDir(QDir::tempPath()).filePath(QStringLiteral("amuletta-mail-XXXXXX")));
        if (!folder->isValid())
            throw std::runtime_error(tr("Cannot make a folder for the e-mail's attachment: %1")
                                         .arg(folder->errorString())
                                         .toStdString());
        QFile::setPermissions(folder->path(), OwnerOnlyFolder);
        // Kept only once the folder is usable, so after a failure the next e-mail tries again.
        // QTemporaryDir removes the folder and the files in it when the page is destroyed.
        m_mailFolder = std::move(folder);
    }
    const QDir root(m_mailFolder->path());
    // The first e-mail writes into subfolder 1, the second into 2, so two PDFs with the same
    // proposed name never meet. The number is used up even if mkdir() fails.
    const QString sub = QString::number(++m_mailsWritten);
    if (!root.mkdir(sub, OwnerOnlyFolder))
        throw std::runtime_error(tr("Cannot make a folder for the e-mail's attachment: %1")
                                     .arg(QDir::toNativeSeparators(root.filePath(sub)))
                                     .toStdString());
    const QString fileName =
        QDir(root.filePath(sub)).filePath(proposedSaveName(entry.name, entry.title, ".pdf"));
    // The same options shape the target's page and the drawing below, so the card is laid out for
    // the page it lands on.
    const SheetOptions options = CardSheet::optionsFor(CardSheet::CardsPerPage::One);
    PdfPrintTarget target(fileName, CardSheet::jobPage(options, DefaultPrinter::pageLayout()));
    CardSheet sheet;
    sheet.writeCards(
        CardSheet::oneCard(cardOfEntry(entry, proposedSaveName(entry.name, entry.title, {}))),
        options, target);
    return fileName;
}

void ClientPage::emailAmulet()
{
    if (m_clientId == 0)
        return;
    const std::optional<BookEntry> entry = amuletToSend();
    if (!entry)
        return;
    saveDetails();
    // Throws when a folder cannot be made, and then no message is composed.
    const QString fileName = writeMailedPdf(*entry);
    const QString person =
        entry->composite ? tr("%1 and %2").arg(entry->name, entry->partnerName) : entry->name;
    MailComposer::Message message;
    // Read from the field and not from m_client, so an address just typed is used even while its
    // save is on its way.
    message.address = emailEdit->text();
    message.subject = tr("%1 for %2").arg(entry->title, person);
    message.attachment = fileName;
    // Client and time are fixed now, because the outcome may arrive after the user has moved to
    // another client.
    const qint64 clientId = m_clientId;
    const QDateTime sent = QDateTime::currentDateTime();
    MailComposer::compose(
        message, this,
        [this, clientId, fileName, sent](MailComposer::Outcome outcome, int exitCode) {
            runGuarded([&] { mailDone(clientId, fileName, sent, outcome, exitCode); });
        });
}

// Both failing outcomes show a message and return, so the notes get a line only when the new
// message was opened.
void ClientPage::mailDone(qint64 clientId, const QString &fileName, const QDateTime &sent,
                          MailComposer::Outcome outcome, int exitCode)
{
    const QString needs = tr("E-mail needs xdg-email (package xdg-utils) and a mail program set "
                             "as the desktop's default.");
    switch (outcome) {
    case MailComposer::Outcome::NotInstalled:
        showMessage(needs);
        return;
    case MailComposer::Outcome::Failed:
        showMessage(tr("xdg-email could not open a new message (exit code %1).").arg(exitCode) +
                    QLatin1Char('\n') + needs);
        return;
    case MailComposer::Outcome::Opened:
        break;
    }
    // What is typed on the page goes in first, so that the line is added
    // to the notes as they stand.
    if (clientId == m_clientId)
        saveDetails();
    // Just the file's name is noted, as the temporary folder around it does not outlast the page.
    const QString line =
        tr("Sent %1 by e-mail on %2.")
            .arg(QFileInfo(fileName).fileName(), QLocale().toString(sent, QLocale::ShortFormat));
    appendToNotes(clientId, line);
}

// A line added between a save and the one typed after it would give that
// one a version it never saw, and the user a question about their own
// notes: the line goes after the saves on their way.
void ClientPage::appendToNotes(qint64 clientId, const QString &line)
{
    if (m_saving) {
        // The client's id is stored with the line, since another client may be on the page when
        // its turn comes.
        m_waitingNotes.append({clientId, line});
        return;
    }
    m_books->run(
        this, [clientId, line](ClientBook &on) { return on.appendToNotes(clientId, line); },
        [this, clientId](BookAnswer<Client> answer) {
            runGuarded([&] { notesAppended(clientId, answer.get()); });
        });
}

void ClientPage::appendWaitingNotes()
{
    // m_saving is checked on each round because appendToNotes() would put the line back into the
    // queue while a save is on its way, and the loop would never end.
    while (!m_saving && !m_waitingNotes.isEmpty()) {
        const auto [clientId, line] = m_waitingNotes.takeFirst();
        appendToNotes(clientId, line);
    }
}

void ClientPage::notesAppended(qint64 clientId, const Client &noted)
{
    if (clientId == m_clientId && noted.id == clientId) {
        {
            const QScopedValueRollback showing(m_showing, true);
            notesEdit->setPlainText(noted.notes);
            // setPlainText() leaves the cursor at the start; moving it to the end brings the added
            // line into view.
            notesEdit->moveCursor(QTextCursor::End);
        }
        // The record holds the version after the added line. A save built on the former one would
        // be met as a conflict with the page's own note.
        m_client = noted;
        // Kept in step by hand, as m_showing silenced the field's signal; otherwise the next edit
        // would remember notes without the line, and undoing it would remove the line.
        m_values[std::size_t(Field::Notes)] = noted.notes;
        // Undoing an earlier edit of the notes would take the line away.
        std::erase_if(m_edits, [](const Edit &edit) { return edit.field == Field::Notes; });
    }
    emit detailsSaved(clientId);
}
