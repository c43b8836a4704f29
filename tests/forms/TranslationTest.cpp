#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QGlyphRun>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextLayout>

#include <algorithm>
#include <functional>

#include "BevelPanel.h"
#include "ClientsWindow.h"
#include "HowItWorksWindow.h"
#include "Label.h"
#include "PdfProbe.h"
#include "ProgramTest.h"
#include "Translations.h"

// The program's windows in the desktop's language. CTest runs this with
// LANG=de_DE.UTF-8, hi_IN.UTF-8, mr_IN.UTF-8 and ne_NP.UTF-8: the texts every
// window shows (and tells assistive technology) are read in English first,
// with no translator installed, then again after the program's own start-up
// call has installed the translators for the locale Qt read from LANG.

namespace {

// The windows to read, each by its global. Extend the table for more windows.
struct WindowRow {
    const char *name;
    std::function<QWidget *()> window;
};

const WindowRow WindowRows[] = {
    {"main window", [] { return static_cast<QWidget *>(Form1); }},
    {"customisation dialog", [] { return static_cast<QWidget *>(Form4); }},
    {"printing notice", [] { return static_cast<QWidget *>(Form5); }},
    {"about box", [] { return static_cast<QWidget *>(Form6); }},
    {"client book",
     [] {
         Form1->Clients1Click();
         return static_cast<QWidget *>(Form1->clientsWindow());
     }},
    // With a square made, so that every step and group is told.
    {"how it works",
     [] {
         typePerson({QStringLiteral("Anna"), QStringLiteral("12"), QStringLiteral("5"),
                     QStringLiteral("75")});
         Form1->Button1->click();
         Form1->HowItWorks1Click();
         QCoreApplication::processEvents();
         return static_cast<QWidget *>(Form1->howItWorksWindow());
     }},
};

// Texts that are the same in every language: the program's name and version,
// and any text without a letter (numbers, dates); and words German shares
// with English.
const QStringList LanguageFree = {QStringLiteral("Amuletta 2.0")};

bool isLanguageFree(const QString &text)
{
    return LanguageFree.contains(text) ||
           std::none_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}
const QStringList SameInGerman = {QStringLiteral("Name:"), QStringLiteral("Name"),
                                  QStringLiteral("Partner")};

// What each language the test runs in must show for a few texts whose words
// depend on a count or on the field named, and how its sentences end: Hindi
// and Nepali with the danda, Marathi (like German) with the full stop.
struct LanguageTexts {
    QLocale::Language language;
    QChar sentenceEnd;
    QStringList deleteQuestions; // one entry of Zora, then two
    QStringList negativeNotes;   // one negative box, then two
    QString dayMessage;
    QString yearHint;
};

const QChar Danda(0x0964);

const LanguageTexts Languages[] = {
    {QLocale::German,
     QLatin1Char('.'),
     {"1 Eintrag von Zora endgültig aus dem Kundenbuch löschen?",
      "2 Einträge von Zora endgültig aus dem Kundenbuch löschen?"},
     {"Dieses Feld enthält eine negative Zahl: Feld 14 (-1).",
      "Diese Felder enthalten eine negative Zahl: Feld 7 (-1), Feld 14 (-2)."},
     "Bitte geben Sie einen gültigen Tag des Geburtsdatums ein.",
     "JJJJ"},
    {QLocale::Hindi,
     Danda,
     {"ग्राहक पुस्तिका से Zora की 1 प्रविष्टि हमेशा के लिए हटाएँ?",
      "ग्राहक पुस्तिका से Zora की 2 प्रविष्टियाँ हमेशा के लिए हटाएँ?"},
     {"इस खाने में ऋणात्मक संख्या है: खाना 14 (-1)।",
      "इन खानों में ऋणात्मक संख्याएँ हैं: खाना 7 (-1), खाना 14 (-2)।"},
     "कृपया जन्म का मान्य दिन दर्ज करें।",
     "वर्ष"},
    {QLocale::Marathi,
     QLatin1Char('.'),
     {"ग्राहक पुस्तिकेतून Zora ची 1 नोंद कायमची हटवायची?",
      "ग्राहक पुस्तिकेतून Zora च्या 2 नोंदी कायमच्या हटवायच्या?"},
     {"या घरात ऋण संख्या आहे: घर 14 (-1).", "या घरांत ऋण संख्या आहेत: घर 7 (-1), घर 14 (-2)."},
     "कृपया जन्माचा वैध दिवस भरा.",
     "वर्ष"},
    {QLocale::Nepali,
     Danda,
     {"ग्राहक पुस्तिकाबाट Zora को 1 प्रविष्टि सधैँका लागि मेटाउने?",
      "ग्राहक पुस्तिकाबाट Zora का 2 प्रविष्टिहरू सधैँका लागि मेटाउने?"},
     {"यो कोठामा ऋणात्मक सङ्ख्या छ: कोठा 14 (-1)।",
      "यी कोठाहरूमा ऋणात्मक सङ्ख्याहरू छन्: कोठा 7 (-1), कोठा 14 (-2)।"},
     "कृपया जन्मको मान्य दिन भर्नुहोस्।",
     "वर्ष"},
};

const LanguageTexts *textsFor(QLocale::Language language)
{
    const auto found =
        std::find_if(std::begin(Languages), std::end(Languages),
                     [&](const LanguageTexts &texts) { return texts.language == language; });
    return found == std::end(Languages) ? nullptr : found;
}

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
        // Another window it owns (the print sheet) is read on its own.
        if (widget->window() != window)
            continue;
        add(widget, "accessible name", widget->accessibleName());
        add(widget, "accessible description", widget->accessibleDescription());
        add(widget, "tool tip", widget->toolTip());
        if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
            add(widget, "placeholder", edit->placeholderText());
        // The menus' items, which are actions rather than widgets.
        if (const auto *bar = qobject_cast<const QMenuBar *>(widget)) {
            for (const QAction *menu : bar->actions()) {
                add(widget, "menu", menu->text());
                if (menu->menu())
                    for (const QAction *item : menu->menu()->actions())
                        add(widget, "item", item->text());
            }
        }
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            add(widget, "text", button->text());
        if (const auto *label = qobject_cast<const Label *>(widget))
            add(widget, "text", label->text());
        if (const auto *panel = qobject_cast<const BevelPanel *>(widget))
            add(widget, "caption", panel->caption());
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            add(widget, "text", label->text());
        if (const auto *box = qobject_cast<const QComboBox *>(widget))
            for (int i = 0; i < box->count(); ++i)
                add(widget, "item", box->itemText(i));
        if (const auto *table = qobject_cast<const QTableView *>(widget))
            for (int i = 0; i < table->model()->columnCount(); ++i)
                add(widget, "column", table->model()->headerData(i, Qt::Horizontal).toString());
        if (const auto *list = qobject_cast<const QListWidget *>(widget))
            for (int i = 0; i < list->count(); ++i)
                add(widget, "item", list->item(i)->text());
        if (const auto *browser = qobject_cast<const QTextBrowser *>(widget))
            for (const QString &line :
                 browser->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                add(widget, "line", line);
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

// The families that draw `text` in `font`, in the order of its runs.
QStringList familiesDrawing(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList families;
    for (const QGlyphRun &run : layout.glyphRuns())
        families << run.rawFont().familyName();
    return families;
}

} // namespace

class TranslationTest : public ProgramTest {
    Q_OBJECT

    QLocale::Language m_language = QLocale::AnyLanguage;
    const LanguageTexts *m_texts = nullptr;
    bool m_devanagari = false;
    QHash<QString, QStringList> m_english;
    QTemporaryDir m_home;

    // A translated text is not the English one, keeps its mnemonic marks, has
    // no double blank, and is written in the language's script; a sentence in
    // a Devanagari language ends with that language's mark.
    void checkTranslated(const QString &english, const QString &shown)
    {
        QVERIFY2(shown != english, qPrintable(QStringLiteral("left in English: ") + english));
        QVERIFY2(shown.count(QLatin1Char('&')) == english.count(QLatin1Char('&')),
                 qPrintable(QStringLiteral("mnemonic marks differ: ") + english + " -> " + shown));
        QVERIFY2(!shown.contains(QStringLiteral("  ")) || english.contains(QStringLiteral("  ")),
                 qPrintable(QStringLiteral("double blank: ") + shown));
        if (m_devanagari) {
            QVERIFY2(hasDevanagari(shown),
                     qPrintable(QStringLiteral("not in Devanagari: ") + shown));
            static const QRegularExpression fullStop(QStringLiteral("(?<!\\.)\\.(\\s|$)"));
            if (m_texts->sentenceEnd == Danda)
                QVERIFY2(!shown.contains(fullStop),
                         qPrintable(QStringLiteral("full stop in place of the danda: ") + shown));
            else
                QVERIFY2(!shown.contains(Danda),
                         qPrintable(QStringLiteral("danda in place of the full stop: ") + shown));
        }
    }

    bool german() const { return m_language == QLocale::German; }

    void keepAnEntryOf(const QString &name)
    {
        const QString file = m_home.filePath(QStringLiteral("amulet.pdf"));
        Form1->setSaveDialog([file](const QString &) { return file; });
        typePerson({name, QStringLiteral("12"), QStringLiteral("5"), QStringLiteral("75")});
        Form1->Button1->click();
        Form1->SaveAsPdf1->trigger();
        QCOMPARE(boxes().take(), QStringList());
    }

private slots:
    void initTestCase()
    {
        // The client book and the settings in a folder of the test's own.
        QVERIFY(m_home.isValid());
        qputenv("XDG_DATA_HOME", m_home.filePath(QStringLiteral("data")).toUtf8());
        qputenv("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral("config")).toUtf8());
        // Qt reads LANG itself; the locale need not be installed on the system.
        m_language = QLocale::system().language();
        m_texts = textsFor(m_language);
        QVERIFY2(m_texts, qPrintable(QStringLiteral("no texts to expect under LANG=") +
                                     QLocale::system().name() +
                                     QStringLiteral("; run with de_DE, hi_IN, mr_IN or ne_NP")));
        m_devanagari = QLocale::system().script() == QLocale::DevanagariScript;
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
            if (isLanguageFree(textPart(english[i])) ||
                (m_language == QLocale::German && SameInGerman.contains(textPart(english[i])))) {
                QCOMPARE(shown[i], english[i]);
                continue;
            }
            checkTranslated(english[i], shown[i]);
            if (QTest::currentTestFailed())
                return;
        }
    }

    // The mode is the title, which now reads in the desktop's language: the
    // composite square comes out as in English (12/5/75 with 1/1/80).
    void modeSwitchWorks()
    {
        Form1->Composite1->trigger();
        QVERIFY(Form1->isComposite());
        QVERIFY(Form1->Edit9->isVisibleTo(Form1));
        checkTranslated(QStringLiteral("Composite Yantra"), Form1->Label21->text());
        typePerson({QStringLiteral("Anna"), QStringLiteral("12"), QStringLiteral("5"),
                    QStringLiteral("75")});
        typePartner({QStringLiteral("Ben"), QStringLiteral("1"), QStringLiteral("1"),
                     QStringLiteral("80")});
        Form1->Button1->click();
        QCOMPARE(boxes().take(), QStringList());
        QCOMPARE(Form1->Label4->text(), QStringLiteral("6"));
        QCOMPARE(Form1->Label7->text(), QStringLiteral("5"));
        QCOMPARE(Form1->Edit5->text(), QStringLiteral("8"));
        Form1->PersonalYantra1->trigger();
        QVERIFY(!Form1->isComposite());
        QVERIFY(!Form1->Edit9->isVisibleTo(Form1));
    }

    // A name and title in Devanagari reach the PDF as text, with the font
    // embedded.
    void devanagariCaptionIsPrinted()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("amulet.pdf"));
        Form1->setSaveDialog([&](const QString &) { return file; });
        const QString name = QStringLiteral("\u0905\u0928\u093F\u0924\u093E"); // Anita
        typePerson({name, QStringLiteral("12"), QStringLiteral("5"), QStringLiteral("75")});
        Form1->Button1->click();
        Form1->SaveAsPdf1->trigger();
        QCOMPARE(boxes().take(), QStringList());
        // The PDF maps its glyphs back to text in the order they are drawn, in
        // which a vowel sign such as i stands before its consonant: the word
        // reads back with the name's letters, not always in their order.
        const QString text = PdfProbe(file).text();
        const auto letters = [](QString word) {
            word.remove(QLatin1Char(','));
            std::sort(word.begin(), word.end());
            return word;
        };
        const QStringList words = text.split(QLatin1Char(' '));
        QVERIFY2(std::any_of(words.begin(), words.end(),
                             [&](const QString &word) { return letters(word) == letters(name); }),
                 qPrintable(text));
        if (m_language == QLocale::German)
            QVERIFY2(text.contains(Form1->Label21->text()), qPrintable(text));
        const QString fonts = QString::fromUtf8(PdfProbe::run(QStringLiteral("pdffonts"), {file}));
        QVERIFY2(fonts.contains(
                     QRegularExpression(QStringLiteral("Lohit\\S* +CID TrueType +\\S+ +yes"))),
                 qPrintable(fonts));
    }

    // Texts with a count take the language's singular and plural.
    void countsTakeSingularAndPlural()
    {
        keepAnEntryOf(QStringLiteral("Zora"));
        keepAnEntryOf(QStringLiteral("Zora"));
        Form1->Clients1Click();
        ClientsWindow *clients = Form1->clientsWindow();
        // Other tests here keep entries too.
        clients->searchBox->setText(QStringLiteral("Zora"));
        QTRY_COMPARE(clients->model()->rowCount(), 1);
        QTRY_VERIFY(!clients->model()->isSearching());
        QList<qint64> amulets;
        for (const BookEntry &entry :
             ClientBook(ClientBook::defaultFileName()).amuletsOf(clients->model()->clientId(0)))
            amulets << entry.id;
        QCOMPARE(amulets.size(), 2);
        // The confirmation is answered Cancel, its default button.
        emit clients->page->deleteRequested(amulets.mid(0, 1));
        emit clients->page->deleteRequested(amulets);
        const QStringList asked = boxes().take(QStringLiteral("ConfirmBox"));
        QCOMPARE(asked, m_texts->deleteQuestions);

        // Dates in February give one negative box, in January two.
        QStringList notes;
        for (const char *month : {"2", "1"}) {
            typePerson({QStringLiteral("Jan"), QStringLiteral("10"), QLatin1String(month),
                        QStringLiteral("1985")});
            Form1->Button1->click();
            Form1->HowItWorks1Click();
            Form1->howItWorksWindow()->refresh();
            const QStringList lines = Form1->howItWorksWindow()->stepsView()->toPlainText().split(
                QLatin1Char('\n'), Qt::SkipEmptyParts);
            notes << lines.last();
        }
        QCOMPARE(notes, m_texts->negativeNotes);
    }

    // "Geburtstag" is a birthday; the message names the day of the date.
    // The year box's grey hint reads "year" in the language.
    void dateFieldsAreNamed()
    {
        typePerson({QStringLiteral("Anna"), QStringLiteral("31"), QStringLiteral("4"),
                    QStringLiteral("75")});
        Form1->Button1->click();
        QCOMPARE(boxes().take(QStringLiteral("MessageBox")), QStringList{m_texts->dayMessage});
        QCOMPARE(Form1->Edit3->placeholderText(), m_texts->yearHint);
    }

    // Each column of the client book is at least as wide as its heading and
    // the entries in view, whatever the language.
    void clientColumnsFitTheirContents()
    {
        keepAnEntryOf(QStringLiteral("Anna"));
        Form1->Clients1Click();
        const ClientsWindow *clients = Form1->clientsWindow();
        const QHeaderView *header = clients->list->horizontalHeader();
        const QAbstractItemView *view = clients->list;
        // The last column takes the room that is left.
        for (int column = 0; column + 1 < header->count(); ++column) {
            const int needed =
                std::max(header->sectionSizeHint(column), view->sizeHintForColumn(column));
            QVERIFY2(header->sectionSize(column) >= needed,
                     qPrintable(QStringLiteral("column %1: %2 < %3")
                                    .arg(column)
                                    .arg(header->sectionSize(column))
                                    .arg(needed)));
        }
    }

    // The menus and the program's newer windows draw Latin text, such as the
    // menu's "Ctrl+L", in the program's Latin face: a Devanagari face draws
    // "+" with a wide gap after it.
    void latinTextIsDrawnInTheLatinFace()
    {
        const QString latin = familiesDrawing(QStringLiteral("Ctrl+L"), Form1->font()).value(0);
        QVERIFY(!latin.isEmpty());
        Form1->HowItWorks1Click();
        Form1->Clients1Click();
        const QList<const QWidget *> drawers{Form1->Options1, Form1->Help1,
                                             Form1->howItWorksWindow(), Form1->clientsWindow()};
        for (const QWidget *drawer : drawers)
            QCOMPARE(familiesDrawing(QStringLiteral("Ctrl+L"), drawer->font()), QStringList{latin});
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
        if (german())
            QCOMPARE(button, QStringLiteral("OK")); // the same word in German
        else
            checkTranslated(QStringLiteral("OK"), button);
    }

    // Qt's own texts, such as a standard button's, come from Qt's catalogue
    // for the language; where Qt has none (Hindi, Marathi and Nepali in
    // Debian's qt6-translations-l10n), they stay in English rather than
    // coming in another language the desktop did not ask for.
    void qtTextsFollowQtsCatalogue()
    {
        const QString catalogue = QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                                  QStringLiteral("/qtbase_") + QLocale::languageToCode(m_language) +
                                  QStringLiteral(".qm");
        QDialogButtonBox buttons(QDialogButtonBox::Cancel);
        const QString cancel = buttons.button(QDialogButtonBox::Cancel)->text();
        if (QFile::exists(catalogue))
            checkTranslated(QStringLiteral("Cancel"), cancel);
        else
            QCOMPARE(cancel, QStringLiteral("Cancel"));
    }
};

QTEST_MAIN(TranslationTest)
#include "TranslationTest.moc"
