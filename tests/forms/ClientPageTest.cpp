/*
 * Drives a `ClientPage` through its widgets and compares the result with the database file, read
 * through a second `ClientBook`. Before each test `init` fills a new book with one client who has
 * three amulets and a couple who have one, then shows the page; `cleanup` takes this down in
 * reverse and checks for boxes nobody expected. E-mail tests put a shell script named xdg-email
 * first on PATH and read back the arguments it recorded. Saving after a pause and mailing finish
 * later, so those checks poll, while saves on hiding or switching clients are checked at once.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "ClientBook.h"
#include "ClientPage.h"
#include "MadeEntry.h"
#include "PdfProbe.h"
#include "ProgramTest.h"

namespace {

// Owner, group and others.
int rightsOf(const QString &path)
{
    // Qt keeps permissions as hexadecimal digits: 0x7000 for the owner, 0x0700 for the current
    // user, 0x0070 for the group and 0x0007 for others. The mask drops the owner digit, so a
    // folder of mode 755 that the user owns gives 0x0755.
    return int(QFileInfo(path).permissions() & 0x0777);
}
// Comes to 0x0700. Comparing for equality also demands that the digits for group and others are
// zero.
constexpr int OwnerOnlyFolder = int(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);

// An amulet of the client made some days after the first.
BookEntry amuletOn(const QString &name, int day, const QString &title)
{
    BookEntry entry = madeEntry(name, {}, {}, title);
    // The same hour in UTC for each amulet, so the day alone decides their order, whatever the
    // time zone of the machine.
    entry.madeAt = QDateTime(QDate(2026, 3, day), QTime(10, 0), Qt::UTC);
    return entry;
}

} // namespace

// A client's page on a real book in a temporary folder: what it shows, that
// every edit reaches the file (read back through a book of its own), the
// page's undo, the commands' entries and the e-mail through a stand-in
// xdg-email.
class ClientPageTest : public BoxWatchedTest {
    Q_OBJECT

private:
    // An optional, so that each test gets a new folder and `cleanup` can delete it at a chosen
    // moment.
    std::optional<QTemporaryDir> m_folder;
    // Shared with the page, which works on this same object.
    std::shared_ptr<ClientBook> m_book;
    std::unique_ptr<ClientPage> m_page;
    // Ids of the two clients, set by `init`. Zero stands for no client, as `showClient(0)` uses
    // it.
    qint64 m_asha = 0;
    qint64 m_couple = 0;
    QList<qint64> m_ashaAmulets; // newest first
    // PATH as it was before the test. `cleanup` puts it back, since a changed environment would
    // reach the next test.
    QByteArray m_path;

    QString bookFile() const { return m_folder->filePath(QStringLiteral("book.sqlite")); }

    // The client as another program would read the file now.
    Client savedClient(qint64 id) const
    {
        // A separate book object sees what was written to the file, and not what `m_book` or the
        // page may still hold in memory. An unknown id gives an empty client, so a comparison
        // fails with a message where reading an empty optional would be undefined.
        ClientBook book(bookFile());
        return book.client(id).value_or(Client{});
    }

    // Makes exactly these rows the selection. The old one is cleared first because `Select` adds
    // to what is there, so an empty list leaves nothing selected.
    void selectRows(const QList<int> &rows)
    {
        auto *selection = m_page->amuletList->selectionModel();
        selection->clearSelection();
        for (const int row : rows)
            selection->select(m_page->amuletList->model()->index(row, 0),
                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    // A stand-in xdg-email first on PATH, which records its arguments one a
    // line beside itself and ends with `exitCode`.
    QString putStandInFirstOnPath(int exitCode)
    {
        // Its own folder, so that the one entry put on PATH holds nothing but the script.
        const QString folder = m_folder->filePath(QStringLiteral("bin"));
        QDir().mkpath(folder);
        const QString script = QDir(folder).filePath(QStringLiteral("xdg-email"));
        QFile file(script);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        // `"$@"` keeps arguments with spaces whole, and printf ends each with a newline, so
        // "Wealth for Asha Rao" stays one line. `$0` is the script's path, which puts the record
        // beside it. `arg` fills in `%1` and leaves `%s` alone, as no digit follows its percent
        // sign.
        file.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.arguments\"\nexit %1\n")
                       .arg(exitCode)
                       .toUtf8());
        // Closing writes out the buffered text before anything can start the script.
        file.close();
        // Without the execute right the search along PATH would pass over the script.
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Put in front of the old PATH, so the script hides an installed xdg-email while other
        // programs are still found.
        qputenv("PATH", QFile::encodeName(folder) + ':' + m_path);
        return script + QStringLiteral(".arguments");
    }

private slots:
    void init()
    {
        // Watching starts before the book and page exist, so boxes they raise while being set up
        // are noticed too.
        armBoxWatcher();
        m_path = qgetenv("PATH");
        m_folder.emplace();
        m_book = std::make_shared<ClientBook>(bookFile());
        // Added out of order: the page shows them by when they were made.
        const qint64 middle = m_book->add(
            amuletOn(QStringLiteral("Asha Rao"), 10, QStringLiteral("Personal Yantra")));
        const qint64 newest =
            m_book->add(amuletOn(QStringLiteral("Asha Rao"), 20, QStringLiteral("Wealth")));
        const qint64 oldest =
            m_book->add(amuletOn(QStringLiteral("Asha Rao"), 2, QStringLiteral("Health")));
        // Days 20, 10 and 2, so an index in this list is also the row on the page.
        m_ashaAmulets = {newest, middle, oldest};
        // The three amulets have the same name and birth details and so belong to one client; the
        // newest serves to find the id.
        m_asha = m_book->entry(newest)->clientId;
        m_couple =
            m_book->entry(m_book->add(madeEntry(QStringLiteral("Ravi"), QStringLiteral("Mira"))))
                ->clientId;
        // A changed copy does nothing to the book until `saveDetails` writes it back.
        Client asha = *m_book->client(m_asha);
        asha.phone = QStringLiteral("+91 98 7654 3210");
        asha.email = QStringLiteral("asha@example.org");
        asha.notes = QStringLiteral("Prefers mornings.");
        asha.followUp = QDate(2026, 6, 1);
        m_book->saveDetails(asha);

        // Made after the book is filled, so the page starts with the finished data.
        m_page = std::make_unique<ClientPage>(m_book);
        m_page->resize(600, 500);
        m_page->show();
        // Focus, key presses and the save on hiding need a window that is really on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    }

    void cleanup()
    {
        // The page goes first because it shares the book and may still use it. The book then lets
        // go of its file before the folder is deleted. The check for boxes comes last, so that a
        // box raised while closing counts as well.
        m_page.reset();
        m_book.reset();
        qputenv("PATH", m_path);
        m_folder.reset();
        checkNoUnexpectedBox();
    }

    void showsTheClientAndTheirAmuletsNewestFirst()
    {
        m_page->showClient(m_asha);
        QVERIFY(m_page->isEnabled());
        QCOMPARE(m_page->clientId(), m_asha);
        QVERIFY(m_page->nameLabel->text().contains(QStringLiteral("Asha Rao")));
        // Name and birth date stand together in the label, so both are looked for in the same
        // text.
        QVERIFY(m_page->nameLabel->text().contains(QStringLiteral("12/5/1975")));
        QCOMPARE(m_page->phoneEdit->text(), QStringLiteral("+91 98 7654 3210"));
        QCOMPARE(m_page->emailEdit->text(), QStringLiteral("asha@example.org"));
        QCOMPARE(m_page->notesEdit->toPlainText(), QStringLiteral("Prefers mornings."));
        QVERIFY(m_page->followUpBox->isChecked());
        QCOMPARE(m_page->followUpEdit->date(), QDate(2026, 6, 1));

        // This pointer is used again after two changes of client, so the page has to refill its
        // model and not replace it.
        const QAbstractItemModel *amulets = m_page->amuletList->model();
        QCOMPARE(amulets->rowCount(), 3);
        QStringList titles;
        for (int row = 0; row < 3; ++row) {
            // Column 1 holds the title and column 2 what became of the amulet.
            titles << amulets->index(row, 1).data().toString();
            // What went out is never edited.
            QVERIFY(!(amulets->flags(amulets->index(row, 1)) & Qt::ItemIsEditable));
        }
        // They were added as 10, 20 and 2 March; the order by date shows that the rows don't
        // follow the order of adding.
        QCOMPARE(titles, QStringList({"Wealth", "Personal Yantra", "Health"}));
        // The comma and quotes in the file name have to come through unchanged.
        QCOMPARE(amulets->index(0, 2).data().toString(),
                 QStringLiteral("Saved to /tmp/a, \"b\".pdf"));

        // The couple has no details saved, so Asha's phone and follow-up must not remain in the
        // fields.
        m_page->showClient(m_couple);
        QVERIFY(m_page->nameLabel->text().contains(QStringLiteral("Ravi")));
        QVERIFY(m_page->nameLabel->text().contains(QStringLiteral("Mira")));
        QVERIFY(m_page->nameLabel->text().contains(QStringLiteral("3/11/1980")));
        QVERIFY(m_page->phoneEdit->text().isEmpty());
        QVERIFY(!m_page->followUpBox->isChecked());
        QCOMPARE(amulets->index(0, 2).data().toString(),
                 QStringLiteral("Printed on Office printer"));

        // Showing no client empties the fields and the list and disables the page, so nothing can
        // be typed that belongs to nobody.
        m_page->showClient(0);
        QVERIFY(!m_page->isEnabled());
        QCOMPARE(m_page->clientId(), 0);
        QVERIFY(m_page->nameLabel->text().isEmpty());
        QVERIFY(m_page->phoneEdit->text().isEmpty());
        QVERIFY(m_page->notesEdit->toPlainText().isEmpty());
        QCOMPARE(amulets->rowCount(), 0);
    }

    // Typed details reach the file after a pause, and at once when the page
    // shows another client or is hidden.
    void editsAreSaved_data()
    {
        QTest::addColumn<QString>("then");
        QTest::newRow("after a pause") << "wait";
        QTest::newRow("another client shown") << "other client";
        QTest::newRow("page hidden") << "hide";
    }

    void editsAreSaved()
    {
        QFETCH(QString, then);
        m_page->showClient(m_couple);
        // Created after `showClient`, so signals from merely filling the fields aren't counted.
        QSignalSpy saved(m_page.get(), &ClientPage::detailsSaved);
        typeKeys(m_page->phoneEdit, QStringLiteral("0171 234"));
        typeKeys(m_page->emailEdit, QStringLiteral("ravi@example.org"));
        typeKeys(m_page->notesEdit, QStringLiteral("Both वीणा"));
        m_page->followUpBox->setChecked(true);
        m_page->followUpEdit->setDate(QDate(2026, 12, 24));
        // Starts from the client in the file and replaces the four edited fields.
        const Client expected = [&] {
            Client client = savedClient(m_couple);
            client.phone = QStringLiteral("0171 234");
            client.email = QStringLiteral("ravi@example.org");
            client.notes = QStringLiteral("Both वीणा");
            client.followUp = QDate(2026, 12, 24);
            return client;
        }();
        // Reduces a client to its editable details as strings, so a failed comparison prints them.
        // The date becomes "2026-12-24", and a missing one an empty string.
        const auto details = [](const Client &client) {
            return QStringList{client.phone, client.email, client.notes,
                               client.followUp.toString(Qt::ISODate)};
        };
        if (then == QLatin1String("wait")) {
            // Polls the file until the page's own delay has run out.
            QTRY_COMPARE(details(savedClient(m_couple)), details(expected));
        } else {
            if (then == QLatin1String("hide"))
                m_page->hide();
            else
                m_page->showClient(m_asha);
            // A plain comparison: the save has to be finished when `hide` or `showClient` returns,
            // and polling here would hide a late one.
            QCOMPARE(details(savedClient(m_couple)), details(expected));
        }
        QVERIFY(!saved.isEmpty());
        // The id is the couple's even where Asha is already on the page, so the edits went to the
        // client they were typed for.
        QCOMPARE(saved.last().at(0).toLongLong(), m_couple);
    }

    // Ctrl+Z on the page takes back the last edit, whichever field it was
    // in, and the text taken back is what the file keeps; in a text field
    // it is the field's own undo, saved as well.
    void undoTakesBackTheLastEditAndSavesIt()
    {
        m_page->showClient(m_asha);
        m_page->phoneEdit->setFocus();
        // With the old number selected, the typing replaces it.
        m_page->phoneEdit->selectAll();
        typeKeys(m_page->phoneEdit, QStringLiteral("555"));
        m_page->notesEdit->setFocus();
        m_page->notesEdit->moveCursor(QTextCursor::End);
        typeKeys(m_page->notesEdit, QStringLiteral(" Not Sundays."));
        m_page->followUpBox->setChecked(false);
        // Saves now, so the checks don't depend on the delay. Unticking the box is stored as a
        // null date.
        m_page->saveDetails();
        QCOMPARE(savedClient(m_asha).followUp, QDate());

        // The list has no undo of its own, so Ctrl+Z from here reaches the page's undo.
        m_page->amuletList->setFocus();
        // The edits were phone, notes, follow-up, so three presses take them back as follow-up,
        // notes, phone. The date returns together with the tick.
        QTest::keyClick(m_page->amuletList, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(m_page->followUpBox->isChecked());
        QCOMPARE(savedClient(m_asha).followUp, QDate(2026, 6, 1));
        QTest::keyClick(m_page->amuletList, Qt::Key_Z, Qt::ControlModifier);
        // One press takes back the whole " Not Sundays.", although it was typed key by key.
        QCOMPARE(m_page->notesEdit->toPlainText(), QStringLiteral("Prefers mornings."));
        QCOMPARE(savedClient(m_asha).notes, QStringLiteral("Prefers mornings."));
        // Still the new number: the second undo touched the notes and nothing else.
        QCOMPARE(savedClient(m_asha).phone, QStringLiteral("555"));
        QTest::keyClick(m_page->amuletList, Qt::Key_Z, Qt::ControlModifier);
        // The replacing of the old number and the typing of "555" count as one step.
        QCOMPARE(m_page->phoneEdit->text(), QStringLiteral("+91 98 7654 3210"));
        QCOMPARE(savedClient(m_asha).phone, QStringLiteral("+91 98 7654 3210"));

        // The field with the focus: its own undo, and the page saves it.
        m_page->emailEdit->setFocus();
        m_page->emailEdit->end(false);
        typeKeys(m_page->emailEdit, QStringLiteral(".in"));
        m_page->saveDetails();
        QCOMPARE(savedClient(m_asha).email, QStringLiteral("asha@example.org.in"));
        QTest::keyClick(m_page->emailEdit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(m_page->emailEdit->text(), QStringLiteral("asha@example.org"));
        // Hiding makes the page save at once, so the undone text can be read from the file without
        // waiting.
        m_page->hide();
        QCOMPARE(savedClient(m_asha).email, QStringLiteral("asha@example.org"));
    }

    void commandsCarryTheSelectedAmulets()
    {
        m_page->showClient(m_asha);
        // These four commands need a selection. Mail works without one, since it then takes the
        // newest amulet.
        for (QPushButton *button :
             {m_page->openButton, m_page->printButton, m_page->pdfButton, m_page->deleteButton})
            QVERIFY(!button->isEnabled());
        QVERIFY(m_page->mailButton->isEnabled());

        QSignalSpy open(m_page.get(), &ClientPage::openRequested);
        QSignalSpy print(m_page.get(), &ClientPage::printRequested);
        QSignalSpy pdf(m_page.get(), &ClientPage::pdfRequested);
        QSignalSpy remove(m_page.get(), &ClientPage::deleteRequested);
        // Selected from the bottom up, yet the ids come back in the order of the list.
        selectRows({2, 0});
        const QList<qint64> selected{m_ashaAmulets.at(0), m_ashaAmulets.at(2)};
        QCOMPARE(m_page->selectedAmuletIds(), selected);
        m_page->printButton->click();
        m_page->pdfButton->click();
        m_page->deleteButton->click();
        m_page->openButton->click();
        QCOMPARE(print.size(), 1);
        QCOMPARE(print.first().at(0).value<QList<qint64>>(), selected);
        QCOMPARE(pdf.first().at(0).value<QList<qint64>>(), selected);
        QCOMPARE(remove.first().at(0).value<QList<qint64>>(), selected);
        // Opening takes a single amulet, the topmost of the selected rows.
        QCOMPARE(open.first().at(0).toLongLong(), m_ashaAmulets.at(0));

        // Deleted by the window: the page reads the book again.
        m_book->remove({m_ashaAmulets.at(0)});
        m_page->reload();
        // Three less the one removed. Row 2 had been selected too, and the disabled button shows
        // that reading again drops the selection.
        QCOMPARE(m_page->amuletList->model()->rowCount(), 2);
        QVERIFY(!m_page->deleteButton->isEnabled());
    }

    // The selected amulet, else the newest, goes as a PDF from a folder only
    // the user may enter; the note follows the mail program's start.
    void emailsTheAmulet_data()
    {
        QTest::addColumn<QList<int>>("selectedRows");
        QTest::addColumn<int>("sentRow");
        QTest::newRow("none selected: the newest") << QList<int>{} << 0;
        QTest::newRow("the selected one") << QList<int>{2} << 2;
    }

    void emailsTheAmulet()
    {
        QFETCH(QList<int>, selectedRows);
        QFETCH(int, sentRow);
        // The script has to be on PATH before the click that starts the mail program.
        const QString recorded = putStandInFirstOnPath(0);
        m_page->showClient(m_asha);
        selectRows(selectedRows);
        // Read from the book, so the expected names follow from the row: row 0 gives the subject
        // "Wealth for Asha Rao" and the file "Asha Rao - Wealth.pdf", row 2 the same with
        // "Health".
        const BookEntry sent = *m_book->entry(m_ashaAmulets.at(sentRow));
        m_page->mailButton->click();
        // The mail program runs beside the test, so the note in the file is the sign to wait for.
        QTRY_VERIFY(savedClient(m_asha).notes.contains(QStringLiteral("by e-mail")));

        QFile file(recorded);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The last newline would add an empty piece to the list; skipping empty parts keeps the
        // count at the real arguments.
        const QStringList arguments =
            QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
        // The option and its file, the option and its subject, then the address.
        QCOMPARE(arguments.size(), 5);
        QCOMPARE(arguments.at(0), QStringLiteral("--attach"));
        QCOMPARE(arguments.at(2), QStringLiteral("--subject"));
        QCOMPARE(arguments.at(3), QStringLiteral("%1 for Asha Rao").arg(sent.title));
        QCOMPARE(arguments.at(4), QStringLiteral("asha@example.org"));

        const QString pdf = arguments.at(1);
        QCOMPARE(QFileInfo(pdf).fileName(), QStringLiteral("Asha Rao - %1.pdf").arg(sent.title));
        QFile attached(pdf);
        QVERIFY(attached.open(QIODevice::ReadOnly));
        // A PDF begins with these four bytes, so the attachment is a real document and not an
        // empty file with the right name.
        QVERIFY(attached.read(4) == "%PDF");
        QVERIFY(PdfProbe(pdf).text().contains(QStringLiteral("Asha Rao")));
        const QString folder = QFileInfo(pdf).absolutePath();
        // Both the folder of this PDF and the mail folder it lies under are closed to group and
        // others.
        QCOMPARE(rightsOf(folder), OwnerOnlyFolder);
        QVERIFY(folder.startsWith(m_page->mailFolder()));
        QCOMPARE(rightsOf(m_page->mailFolder()), OwnerOnlyFolder);

        // The note goes on a line of its own below what the user had written, which stays as it
        // was.
        const QString notes = savedClient(m_asha).notes;
        QVERIFY2(notes.startsWith(QStringLiteral("Prefers mornings.\nSent Asha Rao - %1.pdf by "
                                                 "e-mail on ")
                                      .arg(sent.title)),
                 qPrintable(notes));
        // The page shows the note as well; otherwise its next save would put the old text back
        // over it.
        QCOMPARE(m_page->notesEdit->toPlainText(), notes);
    }

    // No address: xdg-email without one, and the user types it in.
    void emailsWithoutAddress()
    {
        const QString recorded = putStandInFirstOnPath(0);
        m_page->showClient(m_couple);
        m_page->mailButton->click();
        // The couple had no notes, so the text starts with the note itself and has no empty line
        // before it.
        QTRY_VERIFY(savedClient(m_couple).notes.startsWith(QStringLiteral("Sent Ravi - ")));
        QFile file(recorded);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList arguments =
            QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
        // One fewer than with an address: the argument is left out, and not passed as an empty
        // string.
        QCOMPARE(arguments.size(), 4);
        QCOMPARE(arguments.at(3), QStringLiteral("Personal Yantra for Ravi and Mira"));
    }

    void emailFailureIsToldAndNothingNoted_data()
    {
        QTest::addColumn<int>("exitCode"); // -1: no xdg-email on PATH
        QTest::newRow("no xdg-email on PATH") << -1;
        QTest::newRow("xdg-email ends with an error") << 3;
    }

    void emailFailureIsToldAndNothingNoted()
    {
        QFETCH(int, exitCode);
        if (exitCode < 0) {
            // PATH is replaced by an empty folder and not extended, so an xdg-email installed on
            // the machine isn't found.
            const QString empty = m_folder->filePath(QStringLiteral("empty"));
            QDir().mkpath(empty);
            qputenv("PATH", QFile::encodeName(empty));
        } else {
            putStandInFirstOnPath(exitCode);
        }
        m_page->showClient(m_asha);
        m_page->mailButton->click();
        // The failure may be reported after the click has returned. `texts` looks without
        // removing; the `take` below removes the box, so that `cleanup` doesn't count it as
        // unexpected.
        QTRY_COMPARE(boxes().texts(QStringLiteral("MessageBox")).size(), 1);
        const QString text = boxes().take(QStringLiteral("MessageBox")).first();
        QVERIFY2(text.contains(QStringLiteral("xdg-email (package xdg-utils)")), qPrintable(text));
        // Nothing was sent, so the notes are unchanged both in the file and on the page.
        QCOMPARE(savedClient(m_asha).notes, QStringLiteral("Prefers mornings."));
        QCOMPARE(m_page->notesEdit->toPlainText(), QStringLiteral("Prefers mornings."));
    }

    // A book that refuses the save: the error box names it, and the edit
    // is kept on the page.
    void bookErrorsAreShown()
    {
        m_page->showClient(m_asha);
        typeKeys(m_page->phoneEdit, QStringLiteral("9"));
        // An open book could go on writing through the handle it has. Closed, it must open the
        // file again, which is now read-only.
        m_book->close();
        QFile::setPermissions(bookFile(), QFile::ReadOwner);
        // Hiding starts the save that is meant to fail.
        m_page->hide();
        QTRY_COMPARE(boxes().texts(QStringLiteral("ErrorBox")).size(), 1);
        boxes().take(QStringLiteral("ErrorBox"));
        QFile::setPermissions(bookFile(), QFile::ReadOwner | QFile::WriteOwner);
        // Closed once more, so the retry opens the file with the restored right to write.
        m_book->close();
        m_page->saveDetails();
        // The "9" typed before the failure follows "3210", so the retry saved what the page had
        // kept.
        QCOMPARE(savedClient(m_asha).phone, QStringLiteral("+91 98 7654 32109"));
    }
};

QTEST_MAIN(ClientPageTest)
#include "ClientPageTest.moc"
