#include <QAbstractButton>
#include <QLocale>
#include <QMessageBox>
#include <QTest>

#include <algorithm>
#include <functional>

#include "BevelPanel.h"
#include "Label.h"
#include "ProgramTest.h"
#include "Translations.h"

// The program's windows in the desktop's language. CTest runs this once with
// LANG=de_DE.UTF-8 and once with LANG=hi_IN.UTF-8: the texts every window
// shows (and tells assistive technology) are read in English first, with no
// translator installed, then again after the program's own start-up call
// has installed the translators for the locale Qt read from LANG.

namespace {

// The windows to read, each by its global. Extend the table for more windows.
struct WindowRow {
    const char *name;
    std::function<QWidget *()> window;
};

const WindowRow WindowRows[] = {
    {"customisation dialog", [] { return static_cast<QWidget *>(Form4); }},
    {"printing notice", [] { return static_cast<QWidget *>(Form5); }},
    {"about box", [] { return static_cast<QWidget *>(Form6); }},
};

// Texts that are the same in every language: the program's name and version.
const QStringList LanguageFree = {QStringLiteral("Amuletta 2.0")};

// Every text a window shows or gives to assistive technology, each with what
// it is and whose it is, in a fixed order.
QStringList textsOf(QWidget *window)
{
    QStringList texts;
    const auto add = [&](const QWidget *widget, const char *what, const QString &text) {
        if (!text.isEmpty())
            texts << widget->objectName() + QLatin1Char('/') +
                         QLatin1String(widget->metaObject()->className()) + QLatin1Char(' ') +
                         QLatin1String(what) + QStringLiteral(": ") + text;
    };
    add(window, "title", window->windowTitle());
    QList<QWidget *> widgets{window};
    widgets += window->findChildren<QWidget *>();
    for (const QWidget *widget : widgets) {
        add(widget, "accessible name", widget->accessibleName());
        add(widget, "accessible description", widget->accessibleDescription());
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            add(widget, "text", button->text());
        if (const auto *label = qobject_cast<const Label *>(widget))
            add(widget, "text", label->text());
        if (const auto *panel = qobject_cast<const BevelPanel *>(widget))
            add(widget, "caption", panel->caption());
    }
    return texts;
}

QString textPart(const QString &entry)
{
    return entry.mid(entry.indexOf(QStringLiteral(": ")) + 2);
}

bool hasDevanagari(const QString &text)
{
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 0x0900 && c.unicode() <= 0x097F; });
}

} // namespace

class TranslationTest : public ProgramTest {
    Q_OBJECT

    QLocale::Language m_language = QLocale::AnyLanguage;
    QHash<QString, QStringList> m_english;

    // A translated text is not the English one, keeps its mnemonic marks, and
    // is written in the language's script.
    void checkTranslated(const QString &english, const QString &shown)
    {
        QVERIFY2(shown != english, qPrintable(QStringLiteral("left in English: ") + english));
        QVERIFY2(shown.count(QLatin1Char('&')) == english.count(QLatin1Char('&')),
                 qPrintable(QStringLiteral("mnemonic marks differ: ") + english + " -> " + shown));
        if (m_language == QLocale::Hindi)
            QVERIFY2(hasDevanagari(shown), qPrintable(QStringLiteral("not Hindi: ") + shown));
    }

private slots:
    void initTestCase()
    {
        // Qt reads LANG itself; the locale need not be installed on the system.
        m_language = QLocale::system().language();
        QVERIFY2(m_language == QLocale::German || m_language == QLocale::Hindi,
                 qPrintable(QStringLiteral("run with LANG=de_DE.UTF-8 or hi_IN.UTF-8, not ") +
                            QLocale::system().name()));
        openWindows();
        for (const WindowRow &row : WindowRows)
            m_english.insert(QLatin1String(row.name), textsOf(row.window()));
        closeWindows();
        installTranslations();
    }

    void init() { openWindows(); }
    void cleanup() { closeWindows(); }

    void windowTextsAreTranslated_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(WindowRows)); ++i)
            QTest::newRow(WindowRows[i].name) << i;
    }

    void windowTextsAreTranslated()
    {
        QFETCH(int, row);
        const QStringList english = m_english.value(QLatin1String(WindowRows[row].name));
        const QStringList shown = textsOf(WindowRows[row].window());
        QVERIFY(!english.isEmpty());
        QCOMPARE(shown.size(), english.size());
        for (int i = 0; i < english.size(); ++i) {
            if (LanguageFree.contains(textPart(english[i]))) {
                QCOMPARE(shown[i], english[i]);
                continue;
            }
            checkTranslated(english[i], shown[i]);
            if (QTest::currentTestFailed())
                return;
        }
    }

    // A box the customisation dialog raises: its text and its button.
    void messageBoxIsTranslated()
    {
        QString button;
        boxes().setInspector([&](QMessageBox &box) {
            if (const QPushButton *ok = box.defaultButton())
                button = ok->text();
        });
        Form4->Edit1->clear();
        Form4->Button1->click();
        const QStringList texts = boxes().take(QStringLiteral("MessageBox"));
        QCOMPARE(texts.size(), 1);
        checkTranslated(QStringLiteral("Please enter number, or press cancel."), texts.first());
        if (m_language == QLocale::Hindi)
            checkTranslated(QStringLiteral("OK"), button);
        else
            QCOMPARE(button, QStringLiteral("OK")); // the same word in German
    }
};

QTEST_MAIN(TranslationTest)
#include "TranslationTest.moc"
