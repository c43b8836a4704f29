#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include "ProgramSettings.h"

namespace {

// A settings file as the program has written it since the settings were
// first kept: users have files like this one, and must find in it what
// they chose.
constexpr char UsersFile[] = "[clients]\n"
                             "columns=@ByteArray(columns of the list)\n"
                             "folder=/home/ann/Exports\n"
                             "geometry=@ByteArray(place of the window)\n"
                             "\n"
                             "[mode]\n"
                             "composite=true\n"
                             "\n"
                             "[pdf]\n"
                             "folder=/home/ann/Amulets\n";

struct Setting {
    const char *name;
    QString key;
    // What UsersFile holds under the key.
    QVariant kept;
    // Another value than that, to write.
    QVariant other;
    std::function<QVariant(const ProgramSettings &)> get;
    std::function<void(ProgramSettings &, const QVariant &)> set;
};

// A field of the practitioner's details, which are set together.
Setting practitionerField(const char *name, const char *key, QString PractitionerDetails::*field,
                          const QString &other)
{
    return {name,
            QString::fromLatin1(key),
            QString(),
            other,
            [field](const ProgramSettings &s) { return QVariant(s.practitioner().*field); },
            [field](ProgramSettings &s, const QVariant &v) {
                PractitionerDetails details = s.practitioner();
                details.*field = v.toString();
                s.setPractitioner(details);
            }};
}

const QList<Setting> &allSettings()
{
    static const QList<Setting> settings = {
        {"Save as PDF folder", QStringLiteral("pdf/folder"), QStringLiteral("/home/ann/Amulets"),
         QStringLiteral("/home/ann/Neue Amulette"),
         [](const ProgramSettings &s) { return QVariant(s.pdfFolder()); },
         [](ProgramSettings &s, const QVariant &v) { s.setPdfFolder(v.toString()); }},
        {"composite mode", QStringLiteral("mode/composite"), true, false,
         [](const ProgramSettings &s) { return QVariant(s.composite()); },
         [](ProgramSettings &s, const QVariant &v) { s.setComposite(v.toBool()); }},
        {"Clients window's place and size", QStringLiteral("clients/geometry"),
         QByteArray("place of the window"), QByteArray("\x01\xd9\xd0\xcb\x00\x03", 6),
         [](const ProgramSettings &s) { return QVariant(s.clientsGeometry()); },
         [](ProgramSettings &s, const QVariant &v) { s.setClientsGeometry(v.toByteArray()); }},
        {"client list's columns and sort", QStringLiteral("clients/columns"),
         QByteArray("columns of the list"), QByteArray("\x00\x00\x00\xff\x00", 5),
         [](const ProgramSettings &s) { return QVariant(s.clientsColumns()); },
         [](ProgramSettings &s, const QVariant &v) { s.setClientsColumns(v.toByteArray()); }},
        {"Clients window's file folder", QStringLiteral("clients/folder"),
         QStringLiteral("/home/ann/Exports"), QStringLiteral("/tmp/Ann's clients"),
         [](const ProgramSettings &s) { return QVariant(s.clientsFolder()); },
         [](ProgramSettings &s, const QVariant &v) { s.setClientsFolder(v.toString()); }},
        practitionerField("practitioner's name", "practitioner/name", &PractitionerDetails::name,
                          QStringLiteral("Pandit Ravi Śarmā")),
        practitionerField("practitioner's contact line", "practitioner/contact",
                          &PractitionerDetails::contact,
                          QStringLiteral("+49 30 1234567, ravi@example.org")),
        practitionerField("practitioner's logo", "practitioner/logo",
                          &PractitionerDetails::logoFile, QStringLiteral("/home/ann/logo.svg")),
        practitionerField("practitioner's link", "practitioner/link", &PractitionerDetails::link,
                          QStringLiteral("https://example.org/ravi?x=1&y=2")),
        // Off until the user turns it on: single amulets look as they did.
        {"footer on single amulets", QStringLiteral("practitioner/footer"), false, true,
         [](const ProgramSettings &s) { return QVariant(s.practitionerFooter()); },
         [](ProgramSettings &s, const QVariant &v) { s.setPractitionerFooter(v.toBool()); }},
        // 0-9 until the user chooses the digits of the language.
        {"digits of the language", QStringLiteral("display/languageDigits"), false, true,
         [](const ProgramSettings &s) { return QVariant(s.languageDigits()); },
         [](ProgramSettings &s, const QVariant &v) { s.setLanguageDigits(v.toBool()); }},
    };
    return settings;
}

} // namespace

class ProgramSettingsTest : public QObject {
    Q_OBJECT

private slots:
    // The user's file sits where it always has: set up before anything asks
    // Qt for the configuration folder.
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        qputenv("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral("config")).toUtf8());
        QVERIFY(QDir(m_home.path()).mkpath(QStringLiteral("config/Amuletta")));
        QFile file(m_home.filePath(QStringLiteral("config/Amuletta/Amuletta.conf")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(UsersFile), qint64(sizeof UsersFile - 1));
    }

    void readsWhatUsersFilesHold_data() { addSettingRows(); }

    void readsWhatUsersFilesHold()
    {
        QFETCH(int, setting);
        const Setting &s = allSettings().at(setting);

        QCOMPARE(s.get(ProgramSettings()), s.kept);
    }

    void keepsWhatIsSetUnderItsKey_data() { addSettingRows(); }

    void keepsWhatIsSetUnderItsKey()
    {
        QFETCH(int, setting);
        const Setting &s = allSettings().at(setting);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString fileName = folder.filePath(QStringLiteral("Amuletta.conf"));
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(UsersFile) > 0);
        file.close();

        {
            ProgramSettings settings(fileName);
            s.set(settings, s.other);
        }

        QCOMPARE(s.get(ProgramSettings(fileName)), s.other);
        // Under the same key and in the same form as before, so an older
        // copy of the program reads it too.
        QVariant plain = QSettings(fileName, QSettings::IniFormat).value(s.key);
        QVERIFY(plain.convert(s.other.metaType()));
        QCOMPARE(plain, s.other);
        // The other settings are still those the user chose.
        for (const Setting &untouched : allSettings()) {
            if (untouched.key != s.key)
                QCOMPARE(untouched.get(ProgramSettings(fileName)), untouched.kept);
        }
    }

    // Each printer keeps its own, however its name is written: QSettings
    // takes "/" as its group separator and drops empty groups, so names as
    // such would make "Office//Back" and "Office/Back", or "Office/" and
    // "Office", one printer.
    void keepsACalibrationPerPrinter()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString fileName = folder.filePath(QStringLiteral("Amuletta.conf"));
        const QStringList printers = {
            QStringLiteral("Office"),       QStringLiteral("Office/Back"),
            QStringLiteral("Office\\Back"), QStringLiteral("Office//Back"),
            QStringLiteral("Office/"),      QStringLiteral("Küche Laser 2"),
            QStringLiteral("Office%2FBack")};
        const auto calibrationOf = [](int printer) {
            PrinterCalibration calibration;
            calibration.offsetXMm = 1.5 + printer;
            calibration.offsetYMm = -0.7 - printer;
            calibration.scaleXPercent = 99.25 + printer;
            calibration.scaleYPercent = 100.5 - printer;
            calibration.backOffsetXMm = -2.25 * (printer + 1);
            calibration.backOffsetYMm = 0.4 * (printer + 1);
            return calibration;
        };
        {
            ProgramSettings settings(fileName);
            for (int i = 0; i < printers.size(); ++i)
                settings.setCalibration(printers[i], calibrationOf(i));
        }

        const ProgramSettings settings(fileName);
        for (int i = 0; i < printers.size(); ++i) {
            const PrinterCalibration kept = settings.calibration(printers[i]);
            const PrinterCalibration set = calibrationOf(i);
            QCOMPARE(kept.offsetXMm, set.offsetXMm);
            QCOMPARE(kept.offsetYMm, set.offsetYMm);
            QCOMPARE(kept.scaleXPercent, set.scaleXPercent);
            QCOMPARE(kept.scaleYPercent, set.scaleYPercent);
            QCOMPARE(kept.backOffsetXMm, set.backOffsetXMm);
            QCOMPARE(kept.backOffsetYMm, set.backOffsetYMm);
        }
        // A printer never calibrated prints as it is.
        QVERIFY(settings.calibration(QStringLiteral("Office/Front")).isIdentity());
        QVERIFY(settings.calibration(QStringLiteral("office")).isIdentity());
    }

    // A file from before server books reads as the file book; a server is
    // kept under the book's keys, and choosing the file again keeps its
    // fields for the next time.
    void keepsWhereTheBookIs()
    {
        QCOMPARE(ProgramSettings().bookLocation(), BookLocation::file({}));

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString fileName = folder.filePath(QStringLiteral("Amuletta.conf"));
        const BookServer server{QStringLiteral("books.praxis.example"), 6543,
                                QStringLiteral("Kunden Buch"), QStringLiteral("empfang")};
        ProgramSettings(fileName).setBookLocation(BookLocation::server(server));
        QCOMPARE(ProgramSettings(fileName).bookLocation(), BookLocation::server(server));
        {
            const QSettings plain(fileName, QSettings::IniFormat);
            QCOMPARE(plain.value(QStringLiteral("book/engine")).toString(),
                     QStringLiteral("server"));
            QCOMPARE(plain.value(QStringLiteral("book/host")).toString(), server.host);
            QCOMPARE(plain.value(QStringLiteral("book/port")).toInt(), server.port);
            QCOMPARE(plain.value(QStringLiteral("book/database")).toString(), server.database);
            QCOMPARE(plain.value(QStringLiteral("book/user")).toString(), server.user);
        }

        ProgramSettings(fileName).setBookLocation(BookLocation::file({}));
        QCOMPARE(ProgramSettings(fileName).bookLocation(), BookLocation::file({}));
        QCOMPARE(QSettings(fileName, QSettings::IniFormat).value(QStringLiteral("book/engine")),
                 QVariant(QStringLiteral("file")));
        QCOMPARE(ProgramSettings(fileName).bookServer(), server);

        // A port no server can have, written by hand, is the default one.
        QSettings(fileName, QSettings::IniFormat).setValue(QStringLiteral("book/port"), 70000);
        QCOMPARE(ProgramSettings(fileName).bookServer().port, 5432);
    }

private:
    static void addSettingRows()
    {
        QTest::addColumn<int>("setting");
        for (int i = 0; i < allSettings().size(); ++i)
            QTest::newRow(allSettings().at(i).name) << i;
    }

    QTemporaryDir m_home;
};

QTEST_GUILESS_MAIN(ProgramSettingsTest)
#include "ProgramSettingsTest.moc"
