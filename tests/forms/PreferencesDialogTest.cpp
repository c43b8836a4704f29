// The Preferences dialog: reached from the main window's Options menu, it
// shows the practitioner's details the settings hold, keeps what is entered
// on OK and nothing on Cancel, and shows the chosen logo small.

#include <QImage>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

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

private:
    QString file(const char *name) const { return m_folder.filePath(QString::fromLatin1(name)); }

    QTemporaryDir m_folder;
};

QTEST_MAIN(PreferencesDialogTest)
#include "PreferencesDialogTest.moc"
