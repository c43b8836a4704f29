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
    bool openDocument(const QString &path) override
    {
        opened << path;
        return true;
    }
    QStringList opened;
};

} // namespace

// Help hands help.doc to the desktop's viewer, and says so when there is no
// document or no viewer. The real launcher is run against a stand-in xdg-open
// put first on this test's PATH, which records how it was started.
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

    void helpFindsInstalledDocument_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<bool>("alsoInWorkingFolder");
        QTest::newRow("installed data folder") << "installed" << false;
        QTest::newRow("beside the program") << "beside" << false;
        QTest::newRow("working folder first") << "installed" << true;
    }

    // Started from anywhere, Help finds the document in the data folder
    // installed with the program, or beside the program in the build tree;
    // one in the working folder comes first.
    void helpFindsInstalledDocument()
    {
        QFETCH(QString, place);
        QFETCH(bool, alsoInWorkingFolder);
        const QDir programFolder(QCoreApplication::applicationDirPath());
        const QString folder =
            place == QLatin1String("beside")
                ? programFolder.path()
                : QDir::cleanPath(programFolder.filePath(AMULETTA_HELP_DIR_FROM_BINDIR));
        const QString placed = QDir(folder).filePath(QStringLiteral("help.doc"));
        QVERIFY2(!QFile::exists(placed), qPrintable(placed));
        const bool madeFolder = !QDir(folder).exists();
        QVERIFY(QDir().mkpath(folder));
        QFile document(placed);
        QVERIFY(document.open(QIODevice::WriteOnly));
        document.close();
        const auto removePlaced = qScopeGuard([&] {
            QFile::remove(placed);
            if (madeFolder)
                QDir().rmpath(folder);
        });
        const QString workFolder = QDir(m_workFolder.path()).filePath(WorkFolderName);
        QVERIFY(QDir::setCurrent(alsoInWorkingFolder ? workFolder : m_emptyFolder.path()));
        auto launcher = std::make_unique<RecordingLauncher>();
        RecordingLauncher *seen = launcher.get();
        Form1->setDocumentLauncher(std::move(launcher));

        Form1->Help2->trigger();

        const QString expected =
            alsoInWorkingFolder ? QDir(workFolder).filePath("help.doc") : placed;
        QCOMPARE(seen->opened, QStringList{expected});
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

        DesktopLauncher().openDocument(path);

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
