/*
 * Checks how numbers are rewritten between 0-9 and the digits of a language. Two of the functions
 * take the locale as an argument and run over data tables. The third, shownDigits(), works from a
 * locale that setShownDigits() leaves behind, so its checks sit in one test where the order of
 * calls matters.
 */
#include <QTest>

#include "LanguageDigits.h"

// Numbers written in the digits of a language's script, and back.
class LanguageDigitsTest : public QObject {
    Q_OBJECT

private slots:
    void writesTheDigitsOfTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("written");
        const QString square = QStringLiteral("-1205 3 0 1987 74");
        const QString devanagari = QStringLiteral("-१२०५ ३ ० १९८७ ७४");
        for (const char *language : {"hi", "mr", "ne"}) {
            QTest::addRow("%s: numbers of a square", language) << language << square << devanagari;
            QTest::addRow("%s: digits among words", language)
                << language << QStringLiteral("Box 4 = box 1 + 2 = 7.")
                << QStringLiteral("Box ४ = box १ + २ = ७.");
            // Text that already went through the conversion comes out the same, so converting
            // twice does no harm.
            QTest::addRow("%s: digits already its own", language)
                << language << QStringLiteral("१२ ३") << QStringLiteral("१२ ३");
            // Arabic-Indic and fullwidth digits count as digits in Unicode too, so a conversion
            // that asked QChar::isDigit() instead of comparing with 0-9 would fail here.
            QTest::addRow("%s: other scripts' digits left alone", language)
                << language << QStringLiteral("١٢ １２") << QStringLiteral("١٢ １２");
        }
        for (const char *language : {"de", "en", "C"}) {
            QTest::addRow("%s: 0-9 stay", language) << language << square << square;
            QTest::addRow("%s: Devanagari left alone", language)
                << language << devanagari << devanagari;
        }
        // QCOMPARE treats a null and an empty QString as equal, so either result passes.
        QTest::newRow("hi: nothing") << "hi" << QString() << QString();
    }

    void writesTheDigitsOfTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, text);
        QFETCH(QString, written);
        const QLocale locale(language);

        QCOMPARE(languageDigits(text, locale), written);
    }

    void knowsWhichLanguagesHaveTheirOwnDigits_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("own");
        QTest::newRow("Hindi") << "hi_IN" << true;
        QTest::newRow("Marathi") << "mr_IN" << true;
        QTest::newRow("Nepali") << "ne_NP" << true;
        QTest::newRow("German") << "de_DE" << false;
        QTest::newRow("English") << "en_US" << false;
        // The language decides, not the country: the territory is the same as in hi_IN, but the
        // answer is no.
        QTest::newRow("English of India") << "en_IN" << false;
        QTest::newRow("C") << "C" << false;
    }

    void knowsWhichLanguagesHaveTheirOwnDigits()
    {
        QFETCH(QString, language);
        QFETCH(bool, own);
        QCOMPARE(hasOwnDigits(QLocale(language)), own);
    }

    // What the windows draw follows the locale last set, 0-9 before any.
    void shownDigitsFollowTheLocaleSet()
    {
        const QString square = QStringLiteral("12 -3");
        // Has to come before the first setShownDigits() in this process, or the starting state is
        // no longer what is tested.
        QCOMPARE(shownDigits(square), square);
        setShownDigits(QLocale(QStringLiteral("ne")));
        QCOMPARE(shownDigits(square), QStringLiteral("१२ -३"));
        QCOMPARE(shownDigitsLocale().language(), QLocale::Nepali);
        // Shows that the way back to 0-9 works, and leaves the shared locale plain for whatever
        // runs next.
        setShownDigits(QLocale::c());
        QCOMPARE(shownDigits(square), square);
    }
};

QTEST_GUILESS_MAIN(LanguageDigitsTest)
#include "LanguageDigitsTest.moc"
