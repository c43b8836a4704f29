#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "BoxWatchedTest.h"
#include "DesktopLauncher.h"
#include "Unit1.h"

namespace {

class RecordingLauncher : public DocumentLauncher {
public:
    bool openDocument(const QString &path, std::function<void()>) override
    {
        opened << path;
        return true;
    }
    QStringList opened;
};

} // namespace

// Help hands help.doc to the desktop's viewer, and says so when there is no
// document, no viewer, or a viewer that could not show it. The real launcher is run against a
// stand-in xdg-open put first on this test's PATH, which records how it was started.
class HelpCommandTest : public BoxWatchedTest {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_viewerFolder.isValid());
        QVERIFY(m_emptyFolder.isValid());
        QVERIFY(m_workFolder.isValid());
        QVERIFY(QDir(m_workFolder.path()).mkpath(WorkFolderName));
        QFile document(QDir(m_workFolder.path()).filePath(WorkFolderName + "/help.doc"));
        QVERIFY(document.open(QIODevice::WriteOnly));
        const QString viewer = m_viewerFolder.filePath(QStringLiteral("xdg-open"));
        QVERIFY(QFile::copy(QStringLiteral(AMULETTA_STAND_IN_VIEWER), viewer));
        QVERIFY(
            QFile::setPermissions(viewer, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        m_originalPath = qgetenv("PATH");
        m_originalFolder = QDir::currentPath();
    }

    void init()
    {
        armBoxWatcher();
        Form1 = new TForm1;
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        QFile::remove(recordPath());
    }

    void cleanup()
    {
        delete Form1;
        Form1 = nullptr;
        qputenv("PATH", m_originalPath);
        QDir::setCurrent(m_originalFolder);
        checkNoUnexpectedBox();
    }

    void helpOpensHelpDocumentOfWorkingFolder()
    {
        auto launcher = std::make_unique<RecordingLauncher>();
        RecordingLauncher *seen = launcher.get();
        Form1->setDocumentLauncher(std::move(launcher));
        const QString workFolder = QDir(m_workFolder.path()).filePath(WorkFolderName);
        QVERIFY(QDir::setCurrent(workFolder));

        Form1->Help2->trigger();

        QCOMPARE(seen->opened, QStringList{QDir(workFolder).filePath("help.doc")});
        QCoreApplication::processEvents();
        QCOMPARE(boxes().take(), QStringList());
    }

    // Started from a folder without help.doc, and with none installed or in
    // the program's folder, Help says which document it could not find.
    void helpWithoutDocumentSaysSo()
    {
        auto launcher = std::make_unique<RecordingLauncher>();
        RecordingLauncher *seen = launcher.get();
        Form1->setDocumentLauncher(std::move(launcher));
        QVERIFY(QDir::setCurrent(m_emptyFolder.path()));

        Form1->Help2->trigger();

        QCOMPARE(seen->opened, QStringList());
        QCOMPARE(boxes().take(),
                 QStringList{"ErrorBox: The help document help.doc could not be found."});
    }

    // The viewer takes over the program's working folder, which is where it
    // looks for help.doc; a blank in the folder's name must not matter.
    void helpStartsXdgOpenInWorkingFolder()
    {
        useStandInViewer();
        const QString workFolder = QDir(m_workFolder.path()).filePath(WorkFolderName);
        QVERIFY(QDir::setCurrent(workFolder));

        Form1->Help2->trigger();

        QTRY_VERIFY(QFile::exists(recordPath()));
        const QStringList expected{QDir(workFolder).canonicalPath(), QStringLiteral("1"),
                                   QDir(workFolder).filePath("help.doc")};
        QCOMPARE(recordedLaunch(), expected);
        QCOMPARE(boxes().take(), QStringList());
    }

    void launcherPassesPathUninterpreted_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("blanks") << QStringLiteral("my help  file.doc");
        QTest::newRow("command substitution") << QStringLiteral("$(touch injected).doc");
        QTest::newRow("backquotes and semicolon") << QStringLiteral("`touch injected`;x.doc");
        QTest::newRow("quotes and wildcard") << QStringLiteral("it's \"*\".doc");
    }

    // No shell sits between the program and the viewer: the path arrives as
    // one argument, character for character, and nothing in it runs.
    void launcherPassesPathUninterpreted()
    {
        QFETCH(QString, path);
        useStandInViewer();
        QVERIFY(QDir::setCurrent(m_workFolder.path()));

        DesktopLauncher().openDocument(path, {});

        QTRY_VERIFY(QFile::exists(recordPath()));
        const QStringList recorded = recordedLaunch();
        QCOMPARE(recorded.mid(1), (QStringList{QStringLiteral("1"), path}));
        QVERIFY(!QFile::exists(QDir(m_workFolder.path()).filePath(QStringLiteral("injected"))));
    }

    void helpWithoutViewerSaysSo()
    {
        qputenv("PATH", m_emptyFolder.path().toLocal8Bit());
        const QString workFolder = QDir(m_workFolder.path()).filePath(WorkFolderName);
        QVERIFY(QDir::setCurrent(workFolder));
        Form1->setDocumentLauncher(std::make_unique<DesktopLauncher>());

        Form1->Help2->trigger();

        QCOMPARE(boxes().take(),
                 QStringList{"ErrorBox: No program could be started to open the help document " +
                             QDir(workFolder).filePath("help.doc") + "."});
        QVERIFY(Form1->isVisible());
    }

    // A viewer that starts and then finds nothing to show the document with
    // (xdg-open exits 3) is reported once it ends, with the document's name;
    // the window is in use while it runs.
    void helpSaysWhenViewerFails()
    {
        useStandInViewer();
        qputenv("STAND_IN_EXIT_STATUS", "3");
        const auto resetStatus = qScopeGuard([] { qunsetenv("STAND_IN_EXIT_STATUS"); });
        const QString workFolder = QDir(m_workFolder.path()).filePath(WorkFolderName);
        QVERIFY(QDir::setCurrent(workFolder));
        Form1->setDocumentLauncher(std::make_unique<DesktopLauncher>());

        Form1->Help2->trigger();
        QVERIFY(!QApplication::activeModalWidget());
        Form1->Edit4->setText(QStringLiteral("typed while the viewer runs"));

        const QString expected = "ErrorBox: The help document " +
                                 QDir(workFolder).filePath("help.doc") + " could not be opened.";
        QTRY_VERIFY(!boxes().seen().isEmpty());
        QCOMPARE(boxes().take(), QStringList{expected});
        QCOMPARE(Form1->Edit4->text(), QStringLiteral("typed while the viewer runs"));
    }

private:
    static inline const QString WorkFolderName = QStringLiteral("work folder");

    void useStandInViewer()
    {
        qputenv("PATH", m_viewerFolder.path().toLocal8Bit() + ':' + m_originalPath);
    }

    QString recordPath() const { return m_viewerFolder.filePath(QStringLiteral("launched.txt")); }

    QStringList recordedLaunch() const
    {
        QFile record(recordPath());
        if (!record.open(QIODevice::ReadOnly | QIODevice::Text))
            return {};
        QString text = QString::fromUtf8(record.readAll());
        text.chop(1); // the last line's end
        return text.split(QLatin1Char('\n'));
    }

    QTemporaryDir m_viewerFolder;
    QTemporaryDir m_emptyFolder;
    QTemporaryDir m_workFolder;
    QByteArray m_originalPath;
    QString m_originalFolder;
};

QTEST_MAIN(HelpCommandTest)
#include "HelpCommandTest.moc"
