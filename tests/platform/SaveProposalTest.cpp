/*
 * Runs tables of inputs through the functions that propose a file name and folder for saving and
 * that judge and complete a name the user typed. Qt Test calls each _data slot first and then runs
 * the slot of the same name once per row, so the column names and types there must match the
 * QFETCH lines. The folder test changes the process environment, which later tests share, so it
 * puts the variables back through guard objects.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "SaveProposal.h"

namespace {

// Restores an environment variable however a test ends.
class EnvironmentKept {
public:
    explicit EnvironmentKept(const char *name)
        : m_name(name), m_was(qEnvironmentVariableIsSet(name)), m_value(qgetenv(name))
    {
    }
    ~EnvironmentKept()
    {
        // An unset variable and an empty one both read as an empty value, so the flag decides
        // between unsetting and writing back.
        if (m_was)
            qputenv(m_name, m_value);
        else
            qunsetenv(m_name);
    }
    EnvironmentKept(const EnvironmentKept &) = delete;
    EnvironmentKept &operator=(const EnvironmentKept &) = delete;

private:
    const char *m_name;
    bool m_was;
    QByteArray m_value;
};

} // namespace

class SaveProposalTest : public QObject {
    Q_OBJECT

private slots:
    void proposedName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("proposed");
        QTest::newRow("name and title") << "  Ann  "
                                        << "Ann - Personal Yantra.pdf";
        QTest::newRow("folder separator") << "A/B"
                                          << "A-B - Personal Yantra.pdf";
        // A blank name counts as none, so the " - " goes with it.
        QTest::newRow("no name") << " "
                                 << "Personal Yantra.pdf";
        // 200 bytes exactly, title and all.
        QTest::newRow("just fits")
            << QString(178, u'a') << QString(178, u'a') + " - Personal Yantra.pdf";
        // With the title this would take 179 + 18 + 4 = 201 bytes; without it 183 fit.
        QTest::newRow("title dropped first") << QString(179, u'a') << QString(179, u'a') + ".pdf";
        // Too long even without the title: the suffix takes 4 of the 200 bytes and leaves 196 for
        // the name.
        QTest::newRow("long name cut") << QString(300, u'a') << QString(196, u'a') + ".pdf";
        // Two bytes each in UTF-8: cut between characters, never inside one.
        QTest::newRow("two-byte characters")
            << QString(150, QChar(0x00E9)) << QString(98, QChar(0x00E9)) + ".pdf";
        // A base letter and its combining mark stay together.
        QTest::newRow("combining mark at the cut")
            << QString(195, u'a') + QStringLiteral("e\u0301e\u0301") << QString(195, u'a') + ".pdf";
    }

    void proposedName()
    {
        QFETCH(QString, name);
        QFETCH(QString, proposed);
        const QString made =
            proposedSaveName(name, QStringLiteral("Personal Yantra"), QStringLiteral(".pdf"));
        QCOMPARE(made, proposed);
        // The limit is in encoded bytes, not characters: 98 two-byte letters and the suffix
        // already make 200.
        QVERIFY(QFile::encodeName(made).size() <= 200);
    }

    void proposedFolder_data()
    {
        QTest::addColumn<QString>("home"); // relative to a scratch folder; "-" unset
        QTest::addColumn<bool>("documents");
        QTest::addColumn<QString>("proposed"); // "." is the current folder
        QTest::newRow("documents") << "home" << true << "home/Documents";
        QTest::newRow("home without documents") << "home" << false << "home";
        QTest::newRow("home missing") << "gone" << false << ".";
        QTest::newRow("home unset") << "-" << false << ".";
        QTest::newRow("home empty") << "" << false << ".";
    }

    void proposedFolder()
    {
        QFETCH(QString, home);
        QFETCH(bool, documents);
        QFETCH(QString, proposed);
        // Declared before anything that can fail: a failing QVERIFY or QCOMPARE returns from the
        // slot, and the destructors still restore both variables.
        const EnvironmentKept keptHome("HOME");
        const EnvironmentKept keptConfig("XDG_CONFIG_HOME");
        qunsetenv("XDG_CONFIG_HOME");
        QTemporaryDir scratch;
        QVERIFY(QDir(scratch.path()).mkpath(QStringLiteral("home/Documents")));
        // The folder above stays, so "home" exists without its Documents, while "gone" is never
        // created.
        if (!documents)
            QVERIFY(QDir(scratch.filePath(QStringLiteral("home/Documents"))).removeRecursively());
        const QString current = QDir::currentPath();
        // Unset and empty are separate cases. An empty home is written as an empty value, because
        // joining it to the scratch path would name a folder that exists.
        if (home == QLatin1String("-"))
            qunsetenv("HOME");
        else
            qputenv("HOME", home.isEmpty() ? QByteArray() : scratch.filePath(home).toUtf8());

        const QString expected =
            proposed == QLatin1String(".") ? current : scratch.filePath(proposed);
        QCOMPARE(proposedSaveFolder(), expected);
    }

    void typedNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("acceptable");
        QTest::addColumn<QString>("saved");
        QTest::newRow("plain name") << "/d/amulet" << true << "/d/amulet.pdf";
        QTest::newRow("suffix in capitals") << "/d/amulet.PDF" << true << "/d/amulet.PDF";
        // A foreign suffix is kept as part of the name and .pdf is added after it.
        QTest::newRow("other suffix") << "/d/amulet.png" << true << "/d/amulet.png.pdf";
        QTest::newRow("only the suffix") << "/d/.pdf" << false << "";
        QTest::newRow("only the suffix in capitals") << "/d/.PDF" << false << "";
        QTest::newRow("blanks and suffix") << "/d/  .pdf" << false << "";
        QTest::newRow("empty") << "" << false << "";
        QTest::newRow("a folder") << "/d/" << false << "";
    }

    void typedNames()
    {
        QFETCH(QString, typed);
        QFETCH(bool, acceptable);
        QFETCH(QString, saved);
        QCOMPARE(isAcceptableSaveName(typed, QStringLiteral(".pdf")), acceptable);
        // Rejected rows leave the last column empty; it is not compared.
        if (acceptable)
            QCOMPARE(withSuffix(typed, QStringLiteral(".pdf")), saved);
    }
};

// Needs no display: the tests run under a QCoreApplication.
QTEST_GUILESS_MAIN(SaveProposalTest)
#include "SaveProposalTest.moc"
