#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "BookOutbox.h"
#include "ClientBook.h"
#include "ClientsWindow.h"
#include "MadeEntry.h"
#include "PostgresServer.h"
#include "ProgramTest.h"
#include "Translations.h"
#include "Unit1.h"

namespace {

// An amulet of the person made on the given day of March 2026.
BookEntry amuletOn(const QString &name, int day, const QString &title)
{
    BookEntry entry = madeEntry(name, {}, {}, title);
    entry.madeAt = QDateTime(QDate(2026, 3, day), QTime(10, 0), Qt::UTC);
    return entry;
}

QStringList namesListed(const ClientsWindow &clients)
{
    QStringList names;
    const ClientListModel &model = *clients.model();
    for (int row = 0; row < model.rowCount(); ++row)
        names << model.data(model.index(row, ClientListModel::Name)).toString();
    return names;
}

QStringList selectedNames(const ClientsWindow &clients)
{
    QStringList names;
    for (const qint64 id : clients.selectedClientIds())
        names << clients.model()
                     ->data(clients.model()->index(clients.model()->rowOf(id), 0))
                     .toString();
    names.sort();
    return names;
}

// Ticks every 20 ms on the window's thread and keeps the longest time
// between two ticks: a call that waits on the server there stops it.
class Ticker {
public:
    Ticker()
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout,
                         [this] { m_longest = std::max(m_longest, m_since.restart()); });
        m_since.start();
        m_timer.start();
    }
    qint64 longestGapMs() const { return std::max(m_longest, m_since.elapsed()); }

private:
    QTimer m_timer;
    QElapsedTimer m_since;
    qint64 m_longest = 0;
};

// The calling thread's connections to a PostgreSQL server: one the window's
// thread opened is the only way it could have waited on the server.
QStringList connectionsOfThisThread()
{
    // A connection of another thread is refused with a warning.
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            if (!message.contains(QLatin1String("does not belong to the calling thread")))
                previous(type, context, message);
        });
    QStringList names;
    for (const QString &name : QSqlDatabase::connectionNames()) {
        const QSqlDatabase db = QSqlDatabase::database(name, false);
        if (db.isValid() && db.driverName() == QLatin1String("QPSQL"))
            names << name;
    }
    qInstallMessageHandler(previous);
    names.sort();
    return names;
}

QStringList titlesOf(const QList<BookEntry> &entries)
{
    QStringList titles;
    for (const BookEntry &entry : entries)
        titles << entry.name + QLatin1Char('/') + entry.title;
    titles.sort();
    return titles;
}

} // namespace

// The Clients window on a book two desks share on a real PostgreSQL server
// the test starts: desk 1 is the window, desk 2 a ClientBook of its own on
// the same book, as another computer of the practice would be. Every test
// has a database of its own.
class ClientsWindowServerTest : public ProgramTest {
    Q_OBJECT

private:
    PostgresServer m_server;
    BookLocation m_location;
    std::shared_ptr<ClientBook> m_deskOne;
    std::unique_ptr<ClientBook> m_deskTwo;
    QPointer<ClientsWindow> m_window;
    int m_databases = 0;

    // Desk 1 makes an amulet "Health" for the person on that day of March;
    // the client it went to.
    qint64 clientWithAmulet(const QString &name, int day)
    {
        return m_deskOne->entry(m_deskOne->add(amuletOn(name, day, QStringLiteral("Health"))))
            ->clientId;
    }

    void openClients()
    {
        m_window =
            new ClientsWindow(Form1->mainSquare(), m_deskOne, PostgresServer::deskPassword());
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        QTRY_VERIFY_WITH_TIMEOUT(m_window->watcher()->isWatching(), 15000);
    }

    void waitForList(const QStringList &names)
    {
        QTRY_COMPARE_WITH_TIMEOUT(namesListed(*m_window), names, 15000);
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->model()->isSearching(), 15000);
    }

    void selectClients(const QList<qint64> &ids)
    {
        QItemSelectionModel *selection = m_window->list->selectionModel();
        for (const qint64 id : ids)
            selection->setCurrentIndex(m_window->model()->index(m_window->model()->rowOf(id), 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    // Opens the Clients window, waits for the list and shows the client on
    // the page.
    void openOnPage(qint64 client, const QStringList &listed)
    {
        openClients();
        waitForList(listed);
        selectClients({client});
        QCOMPARE(m_window->page->clientId(), client);
        QTRY_VERIFY_WITH_TIMEOUT(m_window->page->isShown(), 15000);
    }

private slots:
    void initTestCase()
    {
        installTranslations(QLocale(QLocale::English));
        QVERIFY2(m_server.start(), qPrintable(m_server.error()));
    }

    void init()
    {
        const QString database = QStringLiteral("book%1").arg(++m_databases);
        QVERIFY2(m_server.createDatabase(database), qPrintable(m_server.error()));
        m_location = m_server.location(database, QStringLiteral("desk"));
        m_deskOne = std::make_shared<ClientBook>(m_location, PostgresServer::deskPassword());
        m_deskTwo = std::make_unique<ClientBook>(m_location, PostgresServer::deskPassword());
        openWindows();
    }

    void cleanup()
    {
        // A test that failed half-way leaves no server stopped for the next.
        m_server.resume();
        delete m_window;
        m_deskOne.reset();
        m_deskTwo.reset();
        closeWindows();
    }

    // Without anything pressed at desk 1; the typed search, the selection
    // and the client on the page stay.
    void followsChangesAtAnotherDesk()
    {
        const qint64 asha = clientWithAmulet(QStringLiteral("Asha Rao"), 2);
        const qint64 ravi = clientWithAmulet(QStringLiteral("Ravi Rao"), 3);
        m_deskOne->add(amuletOn(QStringLiteral("Kiran Shah"), 4, QStringLiteral("Health")));
        openClients();
        QSignalSpy checked(m_window.data(), &ClientsWindow::bookChecked);
        m_window->searchBox->setText(QStringLiteral("rao"));
        waitForList({QStringLiteral("Ravi Rao"), QStringLiteral("Asha Rao")});
        m_window->list->selectionModel()->clearSelection();
        selectClients({ravi, asha});
        QCOMPARE(m_window->page->clientId(), asha);
        QTRY_COMPARE_WITH_TIMEOUT(m_window->page->amuletList->model()->rowCount(), 1, 15000);
        m_window->page->amuletList->selectRow(0);
        const QList<qint64> health = m_window->page->selectedAmuletIds();
        QCOMPARE(health.size(), 1);

        m_deskTwo->add(amuletOn(QStringLiteral("Asha Rao"), 20, QStringLiteral("Wealth")));
        m_deskTwo->add(amuletOn(QStringLiteral("Meera Rao"), 10, QStringLiteral("Health")));
        Client notes = *m_deskTwo->client(asha);
        notes.notes = QStringLiteral("Called from desk two.");
        m_deskTwo->saveDetails(notes);

        waitForList(
            {QStringLiteral("Asha Rao"), QStringLiteral("Meera Rao"), QStringLiteral("Ravi Rao")});
        QTRY_COMPARE_WITH_TIMEOUT(m_window->page->amuletList->model()->rowCount(), 2, 15000);
        QCOMPARE(m_window->page->notesEdit->toPlainText(), QStringLiteral("Called from desk two."));
        QCOMPARE(m_window->page->selectedAmuletIds(), health);
        QCOMPARE(m_window->searchBox->text(), QStringLiteral("rao"));
        QCOMPARE(m_window->currentClientId(), asha);
        QCOMPARE(selectedNames(*m_window), (QStringList{"Asha Rao", "Ravi Rao"}));
        // Restore and the whole-file check are a file book's.
        QVERIFY(checked.isEmpty());
        QVERIFY(!m_window->restoreButton->isEnabled());
        QVERIFY(m_window->copyToServerButton->isEnabled());
    }

    void saveAsksBeforeOverwritingAnotherDesk_data()
    {
        QTest::addColumn<bool>("overwrite");
        QTest::newRow("keep the other desk's") << false;
        QTest::newRow("overwrite with desk 1's") << true;
    }
    void saveAsksBeforeOverwritingAnotherDesk()
    {
        QFETCH(bool, overwrite);
        const qint64 asha = clientWithAmulet(QStringLiteral("Asha Rao"), 2);
        openOnPage(asha, {QStringLiteral("Asha Rao")});
        QString detailed;
        boxes().setInspector([&](QMessageBox &box) {
            if (box.objectName() != QLatin1String("ConflictBox"))
                return;
            detailed = box.detailedText();
            for (QAbstractButton *button : box.buttons()) {
                if (box.buttonRole(button) ==
                    (overwrite ? QMessageBox::AcceptRole : QMessageBox::RejectRole))
                    button->click();
            }
        });
        // Typed at desk 1 while desk 2 saves: no event is handled between.
        m_window->page->notesEdit->setPlainText(QStringLiteral("Desk one's notes"));
        Client other = *m_deskTwo->client(asha);
        other.notes = QStringLiteral("Desk two's notes");
        other.phone = QStringLiteral("+91 22 2222");
        m_deskTwo->saveDetails(other);
        m_deskTwo->add(amuletOn(QStringLiteral("Asha Rao"), 20, QStringLiteral("Wealth")));
        // Reading the change keeps what desk 1 typed, and the version it was
        // typed on.
        m_window->refresh();
        QTRY_COMPARE_WITH_TIMEOUT(m_window->page->amuletList->model()->rowCount(), 2, 15000);
        QCOMPARE(m_window->page->notesEdit->toPlainText(), QStringLiteral("Desk one's notes"));

        // Saved now, or by the pause in typing while the change was read.
        m_window->page->saveDetails();
        QTRY_VERIFY_WITH_TIMEOUT(!boxes().seen().isEmpty() && !m_window->page->isSaving(), 15000);
        QCOMPARE(boxes().take(),
                 QStringList{QStringLiteral("ConflictBox: This client's details were changed at "
                                            "another desk after you opened them.")});
        QVERIFY2(detailed.contains(QLatin1String("Desk two's notes")) &&
                     detailed.contains(QLatin1String("+91 22 2222")),
                 qPrintable(detailed));

        const QString kept =
            overwrite ? QStringLiteral("Desk one's notes") : QStringLiteral("Desk two's notes");
        QTRY_COMPARE_WITH_TIMEOUT(m_deskTwo->client(asha)->notes, kept, 15000);
        QCOMPARE(m_window->page->notesEdit->toPlainText(), kept);
        // Overwriting saves the page as it shows, desk 2's phone included.
        QCOMPARE(m_window->page->phoneEdit->text(),
                 overwrite ? QString() : QStringLiteral("+91 22 2222"));
        // Nothing more to save, and nothing more asked.
        m_window->page->saveDetails();
        QTest::qWait(ClientPage::SavePauseMs * 2);
        QCOMPARE(m_deskTwo->client(asha)->notes, kept);
        QVERIFY(boxes().take().isEmpty());
    }

    // With the server stopped (SIGSTOP) for three seconds, the window's
    // thread keeps turning while the window opens, and again while the list
    // scrolls to rows not read yet, a client is shown and what was typed for
    // another is saved: a call that waited on the server there would hold it
    // until the server answers again (up to the 5 s any wait is given).
    // Once it answers, everything asked for arrives, and the save lands once.
    // Besides the timing, no connection to the server is ever opened on the
    // window's thread.
    void neverWaitsOnTheServerOnTheWindowsThread()
    {
        QList<BookEntry> many;
        for (int i = 0; i < 300; ++i)
            many << amuletOn(QStringLiteral("Client %1").arg(i, 3, 10, QLatin1Char('0')),
                             1 + i % 28, QStringLiteral("Health"));
        m_deskOne->addAll(many);
        // The window's book is opened by the window, not here.
        m_deskOne = std::make_shared<ClientBook>(m_location, PostgresServer::deskPassword());
        constexpr auto Stopped = std::chrono::seconds(3);
        constexpr qint64 LongestGapMs = 2000;
        const auto stopTheServer = [this, Stopped](std::atomic<bool> &resumed) {
            m_server.suspend();
            return std::jthread([this, Stopped, &resumed] {
                std::this_thread::sleep_for(Stopped);
                m_server.resume();
                resumed = true;
            });
        };

        // Desk 2's connection is the test's own.
        m_deskTwo->count();
        const QStringList connections = connectionsOfThisThread();
        std::atomic<bool> resumed = false;
        {
            Ticker ticker;
            const std::jthread resumer = stopTheServer(resumed);
            m_window =
                new ClientsWindow(Form1->mainSquare(), m_deskOne, PostgresServer::deskPassword());
            m_window->show();
            QVERIFY(QTest::qWaitForWindowExposed(m_window));
            QTRY_VERIFY_WITH_TIMEOUT(resumed, 15000);
            QVERIFY2(ticker.longestGapMs() < LongestGapMs,
                     qPrintable(QString::number(ticker.longestGapMs())));
        }
        ClientListModel &model = *m_window->model();
        QTRY_COMPARE_WITH_TIMEOUT(model.rowCount(), 300, 15000);
        QTRY_VERIFY_WITH_TIMEOUT(m_window->watcher()->isWatching(), 15000);
        m_window->list->selectRow(0);
        const qint64 first = m_window->currentClientId();
        QTRY_VERIFY_WITH_TIMEOUT(m_window->page->isShown(), 15000);
        QCOMPARE(m_window->page->clientId(), first);
        const qint64 second = model.clientId(1);
        const QString secondName = m_deskTwo->client(second)->name;
        const QModelIndex last = model.index(299, ClientListModel::Name);
        const QString lastName = m_deskTwo->client(model.clientId(299))->name;

        resumed = false;
        {
            Ticker ticker;
            const std::jthread resumer = stopTheServer(resumed);
            m_window->page->notesEdit->setFocus();
            QTest::keyClicks(m_window->page->notesEdit, QStringLiteral("Typed while away"));
            m_window->page->saveDetails();
            // Typed while that save is on its way: it follows it, on the
            // version it gives.
            QTest::keyClicks(m_window->page->notesEdit, QStringLiteral(", and more"));
            m_window->page->saveDetails();
            m_window->list->selectRow(1);
            QCOMPARE(m_window->page->clientId(), second);
            m_window->list->scrollToBottom();
            QTRY_VERIFY_WITH_TIMEOUT(resumed, 15000);
            QVERIFY2(ticker.longestGapMs() < LongestGapMs,
                     qPrintable(QString::number(ticker.longestGapMs())));
        }
        QTRY_VERIFY_WITH_TIMEOUT(m_window->page->isShown(), 15000);
        QVERIFY2(m_window->page->nameLabel->text().startsWith(secondName),
                 qPrintable(m_window->page->nameLabel->text()));
        QTRY_COMPARE_WITH_TIMEOUT(model.data(last).toString(), lastName, 15000);
        QTRY_COMPARE_WITH_TIMEOUT(m_deskTwo->client(first)->notes,
                                  QStringLiteral("Typed while away, and more"), 15000);
        QTest::qWait(ClientPage::SavePauseMs * 2);
        QCOMPARE(m_deskTwo->client(first)->version, qint64(3));
        QCOMPARE(boxes().take(), QStringList());
        QCOMPARE(connectionsOfThisThread(), connections);
    }

    // The line "Sent … by e-mail" goes after the saves on their way: added
    // between a save and the one typed after it, it would make the user's
    // own later save look like another desk's change.
    void mailNoteWaitsForTheSavesOnTheirWay()
    {
        const qint64 asha = clientWithAmulet(QStringLiteral("Asha Rao"), 2);
        openOnPage(asha, {QStringLiteral("Asha Rao")});
        ClientPage &page = *m_window->page;
        // A mail program that opens at once.
        QTemporaryDir bin;
        QVERIFY(
            QFile::link(QStringLiteral("/bin/true"), bin.filePath(QStringLiteral("xdg-email"))));
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin.path()) + ':' + path);
        const auto restorePath = qScopeGuard([&] { qputenv("PATH", path); });

        // The server stops answering with a save on its way, more typed after
        // it, and the mail sent; well within the 5 s a wait is given.
        m_server.suspend();
        auto resume = qScopeGuard([this] { m_server.resume(); });
        page.notesEdit->setFocus();
        QTest::keyClicks(page.notesEdit, QStringLiteral("Typed"));
        page.saveDetails();
        QTest::keyClicks(page.notesEdit, QStringLiteral(", then more"));
        page.saveDetails();
        page.mailButton->click();
        QTest::qWait(1500);
        resume.dismiss();
        m_server.resume();

        QTRY_VERIFY_WITH_TIMEOUT(m_deskTwo->client(asha)->notes.contains(QLatin1String("e-mail")),
                                 15000);
        const QString notes = m_deskTwo->client(asha)->notes;
        QVERIFY2(notes.startsWith(QLatin1String("Typed, then more\nSent ")), qPrintable(notes));
        QCOMPARE(m_deskTwo->client(asha)->version, qint64(4));
        QTRY_COMPARE_WITH_TIMEOUT(page.notesEdit->toPlainText(), notes, 15000);
        QCOMPARE(boxes().take(), QStringList());
    }

    // The window closed with a save on its way and more typed after it:
    // what was typed follows that save once the server answers.
    void typedAfterASaveOnItsWayIsKeptWhenTheWindowCloses()
    {
        const qint64 asha = clientWithAmulet(QStringLiteral("Asha Rao"), 2);
        openOnPage(asha, {QStringLiteral("Asha Rao")});
        ClientPage &page = *m_window->page;

        m_server.suspend();
        auto resume = qScopeGuard([this] { m_server.resume(); });
        page.notesEdit->setFocus();
        QTest::keyClicks(page.notesEdit, QStringLiteral("Typed"));
        page.saveDetails();
        QTest::keyClicks(page.notesEdit, QStringLiteral(", then more"));
        // Closing waits for the saves handed over; the server answers again
        // well within the 5 s a wait is given.
        std::thread answerAgain([this] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            m_server.resume();
        });
        delete m_window;
        answerAgain.join();
        resume.dismiss();

        QTRY_COMPARE_WITH_TIMEOUT(m_deskTwo->client(asha)->notes,
                                  QStringLiteral("Typed, then more"), 15000);
        QCOMPARE(m_deskTwo->client(asha)->version, qint64(3));
        QCOMPARE(boxes().take(), QStringList());
    }

    // Delete pressed again while the book is read for the first question
    // (the server slow to answer) asks once, not twice.
    void deleteAsksOnceWhileTheBookIsRead()
    {
        m_deskOne->add(amuletOn(QStringLiteral("Asha Rao"), 2, QStringLiteral("Health")));
        openClients();
        waitForList({QStringLiteral("Asha Rao")});
        m_window->list->selectRow(0);
        m_server.suspend();
        auto resume = qScopeGuard([this] { m_server.resume(); });
        QTest::keyClick(m_window->list, Qt::Key_Delete);
        QTest::keyClick(m_window->list, Qt::Key_Delete);
        resume.dismiss();
        m_server.resume();
        QTRY_VERIFY_WITH_TIMEOUT(!boxes().seen().isEmpty(), 15000);
        QTest::qWait(500);
        QCOMPARE(boxes().take(),
                 QStringList{QStringLiteral("ConfirmBox: Delete 1 client from the client book for "
                                            "good? Their 1 amulet goes with them.")});
    }

    // The page shows the client asked for last: the answer for one asked
    // for before is not shown, not even for a moment.
    void aLaterClientWinsOverOneStillRead()
    {
        const qint64 asha = clientWithAmulet(QStringLiteral("Asha Rao"), 2);
        const qint64 kiran = clientWithAmulet(QStringLiteral("Kiran Shah"), 3);
        openClients();
        waitForList({QStringLiteral("Kiran Shah"), QStringLiteral("Asha Rao")});
        ClientPage &page = *m_window->page;
        QStringList shown;
        connect(page.amuletList->model(), &QAbstractItemModel::modelReset, this,
                [&] { shown << page.nameLabel->text(); });
        page.showClient(asha);
        page.showClient(kiran);
        QCOMPARE(page.clientId(), kiran);
        QTRY_VERIFY_WITH_TIMEOUT(page.isShown(), 15000);
        QVERIFY2(page.nameLabel->text().startsWith(QLatin1String("Kiran Shah")),
                 qPrintable(page.nameLabel->text()));
        QVERIFY2(!shown.join(QLatin1Char('|')).contains(QLatin1String("Asha")),
                 qPrintable(shown.join(QLatin1Char('|'))));
    }

    void copiesThisComputersBookSkippingWhatIsThere()
    {
        {
            ClientBook local(ClientBook::defaultFileName());
            local.addAll({amuletOn(QStringLiteral("Asha Rao"), 2, QStringLiteral("Health")),
                          amuletOn(QStringLiteral("Asha Rao"), 5, QStringLiteral("Wealth")),
                          amuletOn(QStringLiteral("Kiran Shah"), 4, QStringLiteral("Health"))});
        }
        m_deskTwo->add(amuletOn(QStringLiteral("Asha Rao"), 5, QStringLiteral("Wealth")));
        m_deskTwo->add(amuletOn(QStringLiteral("Meera Rao"), 6, QStringLiteral("Health")));
        openClients();
        waitForList({QStringLiteral("Meera Rao"), QStringLiteral("Asha Rao")});

        m_window->copyToServerButton->click();
        const QStringList seen = boxes().take();
        QCOMPARE(seen.size(), 2);
        QVERIFY2(seen.first().startsWith(QLatin1String("CopyBox: ")), qPrintable(seen.first()));
        QCOMPARE(seen.last(),
                 QStringLiteral("MessageBox: 2 amulets copied, 1 already on the server."));
        QCOMPARE(titlesOf(m_deskTwo->entries()),
                 (QStringList{"Asha Rao/Health", "Asha Rao/Wealth", "Kiran Shah/Health",
                              "Meera Rao/Health"}));
        // Asha's amulets are one client's on the server too.
        QCOMPARE(m_deskTwo->clientCount(), 3);
        waitForList({QStringLiteral("Meera Rao"), QStringLiteral("Asha Rao"),
                     QStringLiteral("Kiran Shah")});
    }

    void waitingAmuletsAreListed()
    {
        m_deskOne->add(amuletOn(QStringLiteral("Asha Rao"), 2, QStringLiteral("Health")));
        BookOutbox outbox(m_location);
        outbox.keep({amuletOn(QStringLiteral("Kiran Shah"), 9, QStringLiteral("Wealth"))});
        openClients();
        waitForList({QStringLiteral("Asha Rao")});
        QVERIFY(m_window->waitingLabel->isVisible());
        const QString text = m_window->waitingLabel->text();
        QVERIFY2(text.startsWith(QLatin1String("Waiting for the server: 1 amulet kept")) &&
                     text.contains(QLatin1String("Kiran Shah: Wealth")),
                 qPrintable(text));

        // Sent meanwhile: the list shows it, and nothing waits.
        BookEntry sent = outbox.waiting().first();
        sent.id = 0;
        m_deskTwo->add(sent);
        outbox.remove({outbox.waiting().first().id});
        waitForList({QStringLiteral("Kiran Shah"), QStringLiteral("Asha Rao")});
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->waitingLabel->isVisible(), 15000);
    }
};

QTEST_MAIN(ClientsWindowServerTest)
#include "ClientsWindowServerTest.moc"
