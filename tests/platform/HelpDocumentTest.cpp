/*
 * Puts an empty help.doc into the folders that are searched, changes the working folder and
 * compares the path findHelpDocument() returns. The document for the working folder is made once,
 * in a temporary folder, while the one in the program's own folders is made and removed by each
 * row that needs it.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include "HelpDocument.h"

// Started from anywhere, Help finds its document in the working folder, in the
// data folder installed with the program, or beside the program in the build
// tree, in that order.
class HelpDocumentTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_emptyFolder.isValid());
        QVERIFY(m_workFolder.isValid());
        QFile document(m_workFolder.filePath(QStringLiteral("help.doc")));
        QVERIFY(document.open(QIODevice::WriteOnly));
        // The working folder belongs to the whole process, so it is saved before any row changes
        // it, and cleanup() puts it back.
        m_originalFolder = QDir::currentPath();
    }

    void cleanup() { QDir::setCurrent(m_originalFolder); }

    void findsDocument_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<bool>("alsoInWorkingFolder");
        QTest::newRow("installed data folder") << "installed" << false;
        QTest::newRow("beside the program") << "beside" << false;
        QTest::newRow("working folder first") << "installed" << true;
        // With no document anywhere, the expected path is an empty string.
        QTest::newRow("nowhere") << QString() << false;
    }

    void findsDocument()
    {
        QFETCH(QString, place);
        QFETCH(bool, alsoInWorkingFolder);
        QString placed;
        bool madeFolder = false;
        QString folder;
        if (!place.isEmpty()) {
            const QDir programFolder(QCoreApplication::applicationDirPath());
            // Paths are compared as text, so cleanPath() first resolves any ".." in the relative
            // folder.
            folder = place == QLatin1String("beside")
                         ? programFolder.path()
                         : QDir::cleanPath(programFolder.filePath(AMULETTA_HELP_DIR_FROM_BINDIR));
            placed = QDir(folder).filePath(QStringLiteral("help.doc"));
            // A document already there stops the row, as the guard below would otherwise delete
            // it.
            QVERIFY2(!QFile::exists(placed), qPrintable(placed));
            // Noted before mkpath(), so that only a folder made here is removed again.
            madeFolder = !QDir(folder).exists();
            QVERIFY(QDir().mkpath(folder));
            QFile document(placed);
            QVERIFY(document.open(QIODevice::WriteOnly));
        }
        // A failed check returns from the function at once, and the guard still removes the file
        // then.
        const auto removePlaced = qScopeGuard([&] {
            if (placed.isEmpty())
                return;
            QFile::remove(placed);
            if (madeFolder)
                QDir().rmpath(folder);
        });
        QVERIFY(QDir::setCurrent(alsoInWorkingFolder ? m_workFolder.path() : m_emptyFolder.path()));

        const QString expected =
            alsoInWorkingFolder ? m_workFolder.filePath(QStringLiteral("help.doc")) : placed;
        QCOMPARE(findHelpDocument(), expected);
    }

private:
    QTemporaryDir m_emptyFolder;
    QTemporaryDir m_workFolder;
    QString m_originalFolder;
};

QTEST_MAIN(HelpDocumentTest)
#include "HelpDocumentTest.moc"
