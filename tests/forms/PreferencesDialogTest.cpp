// The Preferences dialog: reached from the main window's Options menu, it
// shows the practitioner's details the settings hold, keeps what is entered
// on OK and nothing on Cancel, and shows the chosen logo small.

#include <QDirIterator>
#include <QImage>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "BookPassword.h"
#include "ClientBook.h"
#include "ColorScheme.h"
#include "PreferencesDialog.h"
#include "ProgramSettings.h"
#include "ProgramTest.h"
#include "ProgramWindows.h"

class PreferencesDialogTest : public ProgramTest {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        // A password typed here must not reach the keyring of whoever runs
        // the tests: there is no session bus, so there is no keyring.
        qputenv("DBUS_SESSION_BUS_ADDRESS",
                QByteArray("unix:path=") + QFile::encodeName(file("no-bus")));
        QImage png(200, 100, QImage::Format_ARGB32);
        png.fill(Qt::darkGreen);
        QVERIFY(png.save(file("logo.png")));
        QFile svg(file("logo.svg"));
        QVERIFY(svg.open(QIODevice::WriteOnly));
        svg.write("<svg xmlns='http://www.w3.org/2000/svg' width='50' height='100'>"
                  "<rect width='50' height='100' fill='navy'/></svg>\n");
        svg.close();
        QFile black(file("black.svg"));
        QVERIFY(black.open(QIODevice::WriteOnly));
        black.write("<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>"
                    "<circle cx='50' cy='50' r='30' fill='black'/></svg>\n");
        black.close();
        QFile broken(file("broken.png"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a picture");
    }

    void init() { openWindows(); }
    void cleanup() { closeWindows(); }

    // Options > Preferences... opens one dialog, showing what is kept.
    void menuOpensTheDialogWithWhatIsKept()
    {
        const PractitionerDetails kept{QStringLiteral("Ravi Sharma"), QStringLiteral("Varanasi"),
                                       file("logo.png"), QStringLiteral("https://example.org")};
        ProgramSettings().setPractitioner(kept);
        ProgramSettings().setPractitionerFooter(true);
        ProgramSettings().setLanguageDigits(true);

        Form1->Preferences1->trigger();

        PreferencesDialog *dialog = Form1->preferencesDialog();
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->details(), kept);
        QVERIFY(dialog->footerBox->isChecked());
        QCOMPARE(dialog->digitsBox->currentText(), QStringLiteral("of the language"));

        // Changed elsewhere meanwhile: the dialog opens again with that.
        dialog->reject();
        ProgramSettings().setPractitioner({QStringLiteral("Ravi"), {}, {}, {}});
        Form1->Preferences1->trigger();
        QCOMPARE(Form1->preferencesDialog(), dialog);
        QCOMPARE(dialog->details(), (PractitionerDetails{QStringLiteral("Ravi"), {}, {}, {}}));
    }

    void okKeepsAndCancelForgets_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }

    void okKeepsAndCancelForgets()
    {
        QFETCH(bool, ok);
        const QString settingsFile = m_folder.filePath(QStringLiteral("settings.conf"));
        QFile::remove(settingsFile);
        PreferencesDialog dialog(nullptr, settingsFile);
        QCOMPARE(dialog.details(), PractitionerDetails{});
        QVERIFY(!dialog.footerBox->isChecked());
        QVERIFY(!dialog.removeLogoButton->isEnabled());
        QCOMPARE(dialog.digitsBox->currentText(), QStringLiteral("0-9"));

        QTest::keyClicks(dialog.nameEdit, QStringLiteral("  Pandit Ravi Sharma "));
        QTest::keyClicks(dialog.contactEdit, QStringLiteral("ravi@example.org"));
        QTest::keyClicks(dialog.linkEdit, QStringLiteral("https://example.org/ravi"));
        dialog.setLogoDialog([this](const QString &) { return file("logo.svg"); });
        dialog.chooseLogoButton->click();
        dialog.footerBox->click();
        dialog.digitsBox->setCurrentIndex(dialog.digitsBox->findText("of the language"));
        QPushButton *button =
            dialog.buttons->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
        button->click();

        const PractitionerDetails entered{QStringLiteral("Pandit Ravi Sharma"),
                                          QStringLiteral("ravi@example.org"), file("logo.svg"),
                                          QStringLiteral("https://example.org/ravi")};
        const ProgramSettings kept(settingsFile);
        QCOMPARE(kept.practitioner(), ok ? entered : PractitionerDetails{});
        QCOMPARE(kept.practitionerFooter(), ok);
        QCOMPARE(kept.languageDigits(), ok);
        QCOMPARE(dialog.result(), ok ? QDialog::Accepted : QDialog::Rejected);
    }

    // Small, in its own shape; a file that cannot be read says so and is
    // still kept (it may be on a disk not there now); Remove takes it away.
    void logoShownSmall_data()
    {
        QTest::addColumn<QString>("logo");
        QTest::addColumn<QSize>("shown");
        QTest::newRow("PNG") << file("logo.png") << QSize(48, 24);
        QTest::newRow("SVG") << file("logo.svg") << QSize(24, 48);
        QTest::newRow("not a picture") << file("broken.png") << QSize(0, 0);
    }

    void logoShownSmall()
    {
        QFETCH(QString, logo);
        QFETCH(QSize, shown);
        PreferencesDialog dialog(nullptr, m_folder.filePath(QStringLiteral("logo.conf")));
        dialog.setLogoDialog([&](const QString &) { return logo; });

        dialog.chooseLogoButton->click();

        const QPixmap picture = dialog.logoPreview->pixmap();
        QCOMPARE(picture.deviceIndependentSize().toSize(), shown);
        if (shown.isEmpty())
            QCOMPARE(dialog.logoPreview->text(), QStringLiteral("Cannot be read"));
        QCOMPARE(dialog.details().logoFile, logo);
        QVERIFY(dialog.removeLogoButton->isEnabled());

        dialog.removeLogoButton->click();
        QCOMPARE(dialog.details().logoFile, QString());
        QCOMPARE(dialog.logoPreview->text(), QStringLiteral("No logo"));
    }

    void logoShownOnPaper_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("default palette") << false;
        QTest::newRow("dark palette") << true;
    }

    // The logo is printed on white: a black logo on a transparent ground is
    // shown on white under a dark scheme too, and so are the words saying
    // there is none.
    void logoShownOnPaper()
    {
        QFETCH(bool, dark);
        const QPalette light = QApplication::palette();
        if (dark)
            QApplication::setPalette(ColorScheme::darkPalette());
        const auto restore = qScopeGuard([&] { QApplication::setPalette(light); });
        PreferencesDialog dialog(nullptr, m_folder.filePath(QStringLiteral("paper.conf")));
        dialog.setLogoDialog([this](const QString &) { return file("black.svg"); });
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.chooseLogoButton->click();

        // As the dialog draws it, over the dialog's own background.
        const auto onScreen = [&] { return dialog.grab(dialog.logoPreview->geometry()).toImage(); };
        const QImage shown = onScreen();
        const QPoint centre = shown.rect().center();
        QCOMPARE(shown.pixelColor(centre), QColor(Qt::black));
        QCOMPARE(shown.pixelColor(1, 1), QColor(Qt::white));

        dialog.removeLogoButton->click();
        const QImage none = onScreen();
        int black = 0;
        for (int y = 0; y < none.height(); ++y) {
            for (int x = 0; x < none.width(); ++x) {
                const QColor pixel = none.pixelColor(x, y);
                QVERIFY2(pixel.red() == pixel.green() && pixel.green() == pixel.blue(),
                         qPrintable(pixel.name()));
                black += pixel.lightness() < 64;
            }
        }
        QCOMPARE(none.pixelColor(1, 1), QColor(Qt::white));
        // The words "No logo", in black.
        QVERIFY(black > 20);
    }

    // A server book is kept in the settings with its fields; the password
    // typed goes into the keyring and the session, never into the settings
    // file, and the field is empty when the dialog opens again. The fields
    // are enabled only while the server is chosen.
    void keepsTheServerBookWithoutItsPassword()
    {
        const QString settingsFile = m_folder.filePath(QStringLiteral("book.conf"));
        PreferencesDialog dialog(nullptr, settingsFile);
        const QList<QWidget *> serverFields = {dialog.hostEdit, dialog.portBox, dialog.databaseEdit,
                                               dialog.userEdit, dialog.passwordEdit};
        QSignalSpy bookChanged(&dialog, &PreferencesDialog::bookChanged);
        dialog.show();
        QVERIFY(dialog.bookFileButton->isChecked());
        for (QWidget *field : serverFields)
            QVERIFY(!field->isEnabled());

        dialog.bookServerButton->click();
        for (QWidget *field : serverFields)
            QVERIFY(field->isEnabled());
        QCOMPARE(dialog.passwordEdit->echoMode(), QLineEdit::Password);
        const QByteArray password = "Sesam-7f3a-oeffne-dich";
        QTest::keyClicks(dialog.hostEdit, QStringLiteral(" books.praxis.example "));
        dialog.portBox->setValue(6543);
        QTest::keyClicks(dialog.databaseEdit, QStringLiteral("kunden"));
        QTest::keyClicks(dialog.userEdit, QStringLiteral("empfang"));
        QTest::keyClicks(dialog.passwordEdit, QString::fromLatin1(password));
        dialog.buttons->button(QDialogButtonBox::Ok)->click();

        const BookLocation server =
            BookLocation::server({QStringLiteral("books.praxis.example"), 6543,
                                  QStringLiteral("kunden"), QStringLiteral("empfang")});
        QCOMPARE(dialog.result(), QDialog::Accepted);
        QCOMPARE(ProgramSettings(settingsFile).bookLocation(), server);
        QCOMPARE(bookChanged.count(), 1);
        QCOMPARE(BookPassword::remembered(server),
                 std::optional<QString>(QString::fromLatin1(password)));
        // Neither the settings file nor any other file of the test's folders
        // or the user's holds it.
        for (const QString &folder : {m_folder.path(), qEnvironmentVariable("XDG_CONFIG_HOME"),
                                      qEnvironmentVariable("XDG_DATA_HOME")}) {
            QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories);
            while (files.hasNext()) {
                QFile kept(files.next());
                QVERIFY(kept.open(QIODevice::ReadOnly));
                QVERIFY2(!kept.readAll().contains(password), qPrintable(kept.fileName()));
            }
        }

        dialog.load();
        QVERIFY(dialog.bookServerButton->isChecked());
        QCOMPARE(dialog.bookLocation(), server);
        QVERIFY(dialog.passwordEdit->text().isEmpty());

        // The file again; the server's fields stay for the next time.
        dialog.show();
        dialog.bookFileButton->click();
        for (QWidget *field : serverFields)
            QVERIFY(!field->isEnabled());
        dialog.buttons->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(ProgramSettings(settingsFile).bookLocation(), BookLocation::file({}));
        QCOMPARE(bookChanged.count(), 2);
        dialog.load();
        QCOMPARE(dialog.hostEdit->text(), QStringLiteral("books.praxis.example"));
        // OK with nothing changed leaves the book open.
        dialog.show();
        dialog.buttons->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(bookChanged.count(), 2);
    }

    // OK refuses a server without its host, database or user, says what is
    // missing and keeps the dialog open and the settings as they were.
    void refusesAnIncompleteServer_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("user");
        QTest::newRow("no host") << QStringLiteral("  ") << QStringLiteral("kunden")
                                 << QStringLiteral("empfang");
        QTest::newRow("no database")
            << QStringLiteral("books.praxis.example") << QString() << QStringLiteral("empfang");
        QTest::newRow("no user") << QStringLiteral("books.praxis.example")
                                 << QStringLiteral("kunden") << QString();
    }

    void refusesAnIncompleteServer()
    {
        QFETCH(QString, host);
        QFETCH(QString, database);
        QFETCH(QString, user);
        const QString settingsFile = m_folder.filePath(QStringLiteral("incomplete.conf"));
        QFile::remove(settingsFile);
        PreferencesDialog dialog(nullptr, settingsFile);
        dialog.show();
        dialog.bookServerButton->click();
        QTest::keyClicks(dialog.hostEdit, host);
        QTest::keyClicks(dialog.databaseEdit, database);
        QTest::keyClicks(dialog.userEdit, user);
        dialog.buttons->button(QDialogButtonBox::Ok)->click();

        const QStringList errors = boxes().take(QStringLiteral("ErrorBox"));
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().contains(QStringLiteral("host, the database and the user")),
                 qPrintable(errors.first()));
        QVERIFY(dialog.isVisible());
        QCOMPARE(ProgramSettings(settingsFile).bookLocation(), BookLocation::file({}));
        QVERIFY(!QFile::exists(settingsFile));
    }

    // The main window's book is the one Preferences chose, opened anew on
    // the next use after OK, with the password typed there: nothing is asked.
    void mainWindowTakesTheBookChosen()
    {
        QCOMPARE(Form1->bookLocation(), BookLocation::file(ClientBook::defaultFileName()));
        ClientBook *fileBook = &Form1->clientBook();
        QCOMPARE(fileBook->fileName(), ClientBook::defaultFileName());

        Form1->Preferences1->trigger();
        PreferencesDialog *dialog = Form1->preferencesDialog();
        QVERIFY(dialog && dialog->isVisible());
        dialog->bookServerButton->click();
        QTest::keyClicks(dialog->hostEdit, QStringLiteral("/run/praxis"));
        QTest::keyClicks(dialog->databaseEdit, QStringLiteral("kunden"));
        QTest::keyClicks(dialog->userEdit, QStringLiteral("empfang"));
        QTest::keyClicks(dialog->passwordEdit, QStringLiteral("typed in Preferences"));
        dialog->buttons->button(QDialogButtonBox::Ok)->click();

        const BookLocation server =
            BookLocation::server({QStringLiteral("/run/praxis"), 5432, QStringLiteral("kunden"),
                                  QStringLiteral("empfang")});
        QCOMPARE(Form1->bookLocation(), server);
        QCOMPARE(Form1->bookPassword(server), QStringLiteral("typed in Preferences"));
        QCOMPARE(Form1->clientBook().location(), server);
        QVERIFY(Form1->clientBook().fileName().isEmpty());
        BookPassword::forget(server);
    }

private:
    QString file(const char *name) const { return m_folder.filePath(QString::fromLatin1(name)); }

    QTemporaryDir m_folder;
};

QTEST_MAIN(PreferencesDialogTest)
#include "PreferencesDialogTest.moc"
