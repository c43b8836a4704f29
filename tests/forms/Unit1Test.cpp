/*
 * Drives the main window through its text boxes, buttons, menu items and palettes, and compares
 * the sixteen numbers, the captions, the messages and the drawn colours with expected values. Most
 * checks follow one path: a person and possibly a partner are typed in, Calculate runs, and then
 * the boxes and any message shown are read back. The colour checks render a widget into an image,
 * find its background and its ink there, and compare the two. Each test or data row starts from
 * freshly opened windows and ends with the starting palette restored. The test that runs the event
 * loop to its end has to stay last.
 */
#include <QAccessible>
#include <QActionGroup>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>

#include "ColorScheme.h"
#include "ProgramTest.h"
#include "ProgramWindows.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The fields are name, day, month and year. With the century 19 the date joins to 1257519, whose
// digits add up to 30 and then to 3, the fourth number of the expected square.
const Person Anna{"Anna", "12", "5", "75"};
// In a composite square Ben's values are added to Anna's: day 12 + 1 = 13, month 5 + 1 = 6, year
// 75 + 80 = 155.
const Person Ben{"Ben", "1", "1", "80"};
// The numbers stand row by row, beginning with month, day, year and the root of the date's digits.
// Each row, column and diagonal adds up to 95, and 9 + 5 = 14, 1 + 4 = 5 gives the number expected
// in "Added".
const char *AnnaSquare = "5 12 75 3 73 5 3 14 4 76 11 4 13 2 6 74";

// Draws the widget into memory at one image pixel per widget unit, so widget coordinates can be
// used directly on the result, as the cropping in schemeChangeRecoloursStaleSquare() does.
QImage picture(QWidget *widget)
{
    // The format stores no transparency, so equal colours compare equal as plain QRgb values when
    // they are counted.
    QImage image(widget->size(), QImage::Format_RGB32);
    widget->render(&image);
    return image;
}

// Relative luminance as the web accessibility guidelines define it, from 0 for black to 1 for
// white.
double luminance(QRgb pixel)
{
    // Undoes the gamma of one sRGB channel, because brightness only adds up in linear light.
    const auto channel = [](int value) {
        const double c = value / 255.0;
        // Very dark levels use the straight part of the curve: 10 / 255 = 0.0392 still does, 11 /
        // 255 = 0.0431 takes the power.
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // The three weights add up to 1, which is what keeps white at exactly 1.
    return 0.2126 * channel(qRed(pixel)) + 0.7152 * channel(qGreen(pixel)) +
           0.0722 * channel(qBlue(pixel));
}

// Gives a ratio from 1 for equal colours to 21 for black on white, (1 + 0.05) / (0 + 0.05). The
// order of the arguments does not matter.
double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    // The lighter colour always goes on top, so one threshold works for dark text on light and for
    // light text on dark. The 0.05 also keeps black from causing a division by zero.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour most pixels of a picture have: the background of a text.
QRgb backgroundOf(const QImage &image)
{
    // The picture must have at least one pixel, because the largest entry is dereferenced below
    // without a check for an empty table.
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    }
    // Only the counts are compared. With equal counts the winner depends on the order of the hash,
    // so the background has to cover clearly more pixels than any other colour.
    return std::max_element(counts.keyValueBegin(), counts.keyValueEnd(),
                            [](const auto &a, const auto &b) { return a.second < b.second; })
        ->first;
}

// The colour a text is drawn in on a picture of it: of the pixels, the one
// that stands out most from the background.
QRgb inkOf(const QImage &image, QRgb background)
{
    // Starting from the background means that a picture without any text returns the background
    // itself. Its contrast is then 1, and a readability check fails instead of passing by
    // accident.
    QRgb ink = background;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Contrast is used rather than darkness, so the same search finds dark ink in a light
            // scheme and light ink in a dark one.
            if (contrast(image.pixel(x, y), background) > contrast(ink, background))
                ink = image.pixel(x, y);
        }
    }
    return ink;
}

// Whether two colours differ by no more than anti-aliasing leaves on a thin
// stroke.
bool nearlyEqual(const QColor &a, const QColor &b)
{
    // The limit is on the three differences together: 8 levels off in each channel still passes,
    // 25 levels off in a single channel does not.
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) <= 24;
}

// Reads the description the way a screen reader gets it, through the accessibility interface of
// the child named "square". If the child or its interface is missing, the result is a readable
// text instead of a null dereference.
QString squareDescription()
{
    auto *grid = Form1->Panel1->findChild<QObject *>(QStringLiteral("square"));
    QAccessibleInterface *table = grid ? QAccessible::queryAccessibleInterface(grid) : nullptr;
    return table ? table->text(QAccessible::Description) : QStringLiteral("(no table)");
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot ending in _data
// supplies the rows for the slot of the same name. Moving a slot therefore changes when it runs,
// which matters for the last one.
class Unit1Test : public ProgramTest {
    Q_OBJECT

private slots:
    // The palette has to be taken here, before useScheme() replaces it for the first time;
    // cleanup() and the light scheme both depend on this copy.
    void initTestCase() { m_light = QApplication::palette(); }
    // Runs before each data row too, not just once for each test, so a row must type all the input
    // it needs itself.
    void init() { openWindows(); }
    // Qt Test calls this after a failed test as well, so a dark palette cannot leak into the next
    // one when a check returns early.
    void cleanup()
    {
        closeWindows();
        QApplication::setPalette(m_light);
    }

    void startsEmptyInPersonalMode()
    {
        // There is no focus widget while no window is active, so the focus check at the end needs
        // this wait.
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        QCOMPARE(Form1->windowTitle(), QStringLiteral("Amuletta 2.0"));
        QCOMPARE(boxTexts(), QStringList(16, QString()));
        QCOMPARE(Form1->Edit5->text(), QString());
        QCOMPARE(Form1->Label21->text(), QStringLiteral("Personal Yantra"));
        for (const QLineEdit *input : {Form1->Edit1, Form1->Edit2, Form1->Edit3, Form1->Edit4})
            QVERIFY(input->text().isEmpty() && input->isVisible());
        // The list type is spelled out because labels and line edits are mixed here, and no common
        // element type could be deduced from the braces.
        for (const QWidget *partner : std::initializer_list<const QWidget *>{
                 Form1->Label23, Form1->Label24, Form1->Label25, Form1->Label26, Form1->Edit6,
                 Form1->Edit7, Form1->Edit8, Form1->Edit9})
            QVERIFY(!partner->isVisible());
        // Typing starts with the name, although the name comes last in the tab order.
        QCOMPARE(QApplication::focusWidget(), Form1->Edit4);
        QVERIFY(Form1->Button1->isDefault());
    }

    // "added", "dateRoot" and "joinedDate" expose the steps behind the square, so a wrong number
    // can be traced to the step that went wrong.
    void calculatesSquare_data()
    {
        QTest::addColumn<bool>("composite");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QStringList>("square");
        QTest::addColumn<QString>("added");
        QTest::addColumn<int>("dateRoot");
        QTest::addColumn<QString>("joinedDate");

        QTest::newRow("personal 12/5/75")
            << false << "12" << squareOf(AnnaSquare) << "5" << 3 << "1257519";
        // The day's box repeats the text as typed, while the arithmetic uses 5. The digits of
        // 0557519 add up to 32 and then 5, and the row 5 + 5 + 75 + 5 = 90 gives 9 for "Added".
        QTest::newRow("personal day typed 05 keeps its zero")
            << false << "05" << squareOf("5 05 75 5 73 7 3 7 6 76 4 4 6 2 8 74") << "9" << 5
            << "0557519";
        // The partner's pass comes second, so the date left behind is Ben's: 118019 adds up to 20
        // and then 2. The fourth number is the sum of both roots, 3 + 2 = 5.
        QTest::newRow("composite with partner born 1/1/80")
            << true << "12" << squareOf("6 13 155 5 151 9 2 17 7 157 11 4 15 0 11 153") << "8" << 2
            << "118019";
        // Here the day's box holds a sum, 5 + 1 = 6, so the typed zero is gone. The roots give 5 +
        // 2 = 7.
        QTest::newRow("composite day typed 05 becomes a plain sum")
            << true << "05" << squareOf("6 6 155 7 151 11 2 10 9 157 4 4 8 0 13 153") << "3" << 2
            << "118019";
    }

    // Runs one row in its mode and checks both the visible result and the intermediate values,
    // then calculates a second time from the same inputs.
    void calculatesSquare()
    {
        QFETCH(bool, composite);
        QFETCH(QString, day);
        if (composite)
            Form1->Composite1->trigger();
        typePerson(Anna);
        Form1->Edit1->setText(day);
        // The partner is filled in for the personal rows as well, which shows that the partner's
        // data is ignored in that mode.
        typePartner(Ben);

        Form1->Button1->click();
        QCOMPARE(boxes().take(), QStringList());
        QTEST(boxTexts(), "square");
        QTEST(Form1->Edit5->text(), "added");
        QTEST(Form1->lastDateRoot(), "dateRoot");
        QTEST(Form1->lastJoinedDate(), "joinedDate");
        // Tests the property of the square separately from the expected numbers, so a mistyped row
        // in the table above is noticed too.
        QVERIFY(isMagicSquare(boxTexts()));

        // Calculating again never builds on what the boxes held.
        const QStringList first = boxTexts();
        Form1->Button1->click();
        QCOMPARE(boxTexts(), first);
    }

    // The last column tells whether the person's pass has already finished when the message comes.
    // It has for an empty partner input, so the person's own square is on show by then.
    void emptyInputStopsWithItsMessage_data()
    {
        QTest::addColumn<QString>("emptied");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("personalSquareShown");

        QTest::newRow("name") << "Edit4"
                              << "Please enter name." << false;
        QTest::newRow("day") << "Edit1"
                             << "Please enter birth day." << false;
        QTest::newRow("month") << "Edit2"
                               << "Please enter birth month." << false;
        QTest::newRow("year") << "Edit3"
                              << "Please enter birth year." << false;
        QTest::newRow("partner's name") << "Edit9"
                                        << "Please enter partners name." << true;
        QTest::newRow("partner's day") << "Edit6"
                                       << "Please enter partners birth day." << true;
        QTest::newRow("partner's month") << "Edit7"
                                         << "Please enter partners birth month." << true;
        QTest::newRow("partner's year") << "Edit8"
                                        << "Please enter partners birth year." << true;
    }

    // Begins with a finished composite square, so that a square left alone (first number 6) can be
    // told apart from a newly written personal one (first number 5).
    void emptyInputStopsWithItsMessage()
    {
        QFETCH(QString, emptied);
        QFETCH(QString, message);
        QFETCH(bool, personalSquareShown);

        Form1->Composite1->trigger();
        typePerson(Anna);
        typePartner(Ben);
        Form1->Button1->click();
        const QStringList composite = boxTexts();
        const QString added = Form1->Edit5->text();

        // Everything after the emptied input is emptied too: the first empty one speaks.
        const QStringList order{"Edit4", "Edit1", "Edit2", "Edit3",
                                "Edit9", "Edit6", "Edit7", "Edit8"};
        // Turns the names used in the data rows into the live inputs. An unknown name would give a
        // null pointer, so the names in the rows and in the order above must match these keys.
        auto editNamed = [](const QString &name) -> QLineEdit * {
            const QHash<QString, QLineEdit *> edits{
                {"Edit1", Form1->Edit1}, {"Edit2", Form1->Edit2}, {"Edit3", Form1->Edit3},
                {"Edit4", Form1->Edit4}, {"Edit6", Form1->Edit6}, {"Edit7", Form1->Edit7},
                {"Edit8", Form1->Edit8}, {"Edit9", Form1->Edit9}};
            return edits.value(name);
        };
        // For "Edit7" this clears Edit7 and Edit8 only. Exactly one message is expected although
        // several inputs are empty, which pins down the order of the checks.
        for (qsizetype i = order.indexOf(emptied); i < order.size(); ++i)
            editNamed(order[i])->clear();

        Form1->Button1->click();
        QCOMPARE(boxes().take(), QStringList{QStringLiteral("MessageBox: ") + message});
        // The person's square is written before the partner's inputs are checked, so it has
        // replaced the composite one even though the calculation stopped.
        if (personalSquareShown) {
            QCOMPARE(boxTexts(), squareOf(AnnaSquare));
            QCOMPARE(Form1->Edit5->text(), QStringLiteral("5"));
        } else {
            QCOMPARE(boxTexts(), composite);
            QCOMPARE(Form1->Edit5->text(), added);
        }
    }

    void blanksCountAsFilled()
    {
        // A name of one blank is not empty, and a leading blank before the day is accepted by the
        // number conversion.
        typePerson({" ", " 1", "1", "80"});
        Form1->Button1->click();
        QCOMPARE(boxes().take(), QStringList());
        // The box shows the day as typed, blank included.
        QCOMPARE(Form1->Label5->text(), QStringLiteral(" 1"));
        QVERIFY(isMagicSquare(boxTexts()));
    }

    // "before" means the person's pass failed and nothing changed; "personal" means the partner's
    // pass failed after the person's square was written.
    void conversionErrorKeepsTheSquare_data()
    {
        QTest::addColumn<bool>("composite");
        QTest::addColumn<QStringList>("person");
        QTest::addColumn<QStringList>("partner");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("squareAfter");

        // Fills the partner column of the personal rows, where it plays no part in the result.
        const QStringList ben{"1", "1", "80"};
        // The error quotes day, month, year and century joined together, because that whole text
        // is converted first.
        QTest::newRow("letter in the month") << false << QStringList{"12", "a5", "75"} << ben
                                             << "'12a57519' is not a valid integer value."
                                             << "before";
        // A blank after the day ends up in the middle of the joined text and is refused, unlike
        // the leading blank in blanksCountAsFilled().
        QTest::newRow("trailing blank in the day") << false << QStringList{"1 ", "5", "75"} << ben
                                                   << "'1 57519' is not a valid integer value."
                                                   << "before";
        // Joined, the date reads -126719, which is a valid integer. Only the conversion of the day
        // by itself fails, so the error quotes just the sign.
        QTest::newRow("day that is only a minus sign")
            << false << QStringList{"-", "12", "67"} << ben << "'-' is not a valid integer value."
            << "before";
        QTest::newRow("partner's date with a letter")
            << true << QStringList{"12", "5", "75"} << QStringList{"1", "x", "80"}
            << "'1x8019' is not a valid integer value."
            << "personal";
        // The same case for the partner: $18019 is a valid hexadecimal number, the prefix alone is
        // not.
        QTest::newRow("partner's day that is only a prefix")
            << true << QStringList{"12", "5", "75"} << QStringList{"$", "1", "80"}
            << "'$' is not a valid integer value."
            << "personal";
    }

    void conversionErrorKeepsTheSquare()
    {
        QFETCH(bool, composite);
        QFETCH(QStringList, person);
        QFETCH(QStringList, partner);
        QFETCH(QString, error);
        QFETCH(QString, squareAfter);

        // A square from an earlier Calculate that must survive a failed one.
        typePerson({"Earlier", "1", "1", "80"});
        Form1->Button1->click();
        const QStringList before = boxTexts();
        const QString addedBefore = Form1->Edit5->text();
        const QString joinedBefore = Form1->lastJoinedDate();

        // The switch comes after the first calculation, so the square to be kept is a personal one
        // in every row.
        if (composite)
            Form1->Composite1->trigger();
        // The three date boxes are set one by one, which leaves the name "Earlier" in place.
        Form1->Edit1->setText(person[0]);
        Form1->Edit2->setText(person[1]);
        Form1->Edit3->setText(person[2]);
        typePartner({"Ben", partner[0], partner[1], partner[2]});

        Form1->Button1->click();
        QCOMPARE(boxes().take(), QStringList{QStringLiteral("ErrorBox: ") + error});
        // Nothing of a failed pass may remain, including the joined date that was built before its
        // conversion failed.
        if (squareAfter == QLatin1String("before")) {
            QCOMPARE(boxTexts(), before);
            QCOMPARE(Form1->Edit5->text(), addedBefore);
            QCOMPARE(Form1->lastJoinedDate(), joinedBefore);
        } else {
            QCOMPARE(boxTexts(), squareOf(AnnaSquare));
            QCOMPARE(Form1->Edit5->text(), QStringLiteral("5"));
            // Still the person's date: the partner's failed text has not replaced it.
            QCOMPARE(Form1->lastJoinedDate(), QStringLiteral("1257519"));
        }
    }

    void modeSwitchesKeepSquareAndInputs()
    {
        typePerson(Anna);
        typePartner(Ben);
        Form1->Button1->click();
        // Only the mode changes here. The square keeps its personal numbers until the next
        // Calculate.
        Form1->Composite1->trigger();
        QCOMPARE(Form1->Label21->text(), QStringLiteral("Composite Yantra"));
        QVERIFY(Form1->Edit9->isVisible() && Form1->Label26->isVisible());
        // Captions that started hidden are sized to their text when they show.
        QVERIFY(Form1->Label26->width() >=
                Form1->Label26->fontMetrics().horizontalAdvance(QStringLiteral("Partners Name:")));
        QCOMPARE(boxTexts(), squareOf(AnnaSquare));

        Form1->PersonalYantra1->trigger();
        QCOMPARE(Form1->Label21->text(), QStringLiteral("Personal Yantra"));
        QVERIFY(!Form1->Edit9->isVisible() && !Form1->Label26->isVisible());
        QCOMPARE(boxTexts(), squareOf(AnnaSquare));
        QCOMPARE(Form1->Edit5->text(), QStringLiteral("5"));
        // Hiding the partner's inputs does not clear them, so switching back and forth loses
        // nothing.
        QCOMPARE(Form1->Edit9->text(), QStringLiteral("Ben"));
    }

    void titleAloneDecidesTheMode()
    {
        typePerson(Anna);

        // Composite by its title while the partner's controls are hidden and empty.
        Form1->Label21->setText(QStringLiteral("Composite Yantra"));
        // The missing name is reported although its input is hidden, so the check goes by the
        // title and not by what is visible.
        Form1->Button1->click();
        QCOMPARE(boxes().take(), QStringList{"MessageBox: Please enter partners name."});

        // Hidden partner texts from earlier use are used.
        typePartner(Ben);
        Form1->Button1->click();
        // 75 + 80 = 155 shows that the hidden partner took part in the sum.
        QCOMPARE(Form1->Label6->text(), QStringLiteral("155"));

        // Any other title is personal, even with the partner's controls shown.
        Form1->Composite1->trigger();
        // The comparison is case-sensitive: the same words in lower case count as a title of the
        // user's own.
        Form1->Label21->setText(QStringLiteral("composite yantra"));
        Form1->Button1->click();
        QCOMPARE(boxTexts(), squareOf(AnnaSquare));
    }

    // The mode items are radio items with the mode the title says is on
    // checked; they keep their texts and take no shortcut.
    void modeItemsShowTheModeOn()
    {
        const QActionGroup *modes = Form1->PersonalYantra1->actionGroup();
        QVERIFY(modes);
        QVERIFY(modes->isExclusive());
        QCOMPARE(modes->actions(), (QList<QAction *>{Form1->PersonalYantra1, Form1->Composite1}));
        // Joins the texts of all checked items, so a single comparison catches both faults: no
        // item checked gives an empty text, two checked items give both names.
        const auto checkedItem = [] {
            QStringList checked;
            for (const QAction *item : {Form1->PersonalYantra1, Form1->Composite1})
                if (item->isChecked())
                    checked << item->text();
            return checked.join(QStringLiteral(", "));
        };
        const QString personal = QStringLiteral("&Personal Yantra");
        const QString composite = QStringLiteral("&Composite Yantra");
        QCOMPARE(checkedItem(), personal);

        Form1->Composite1->trigger();
        QCOMPARE(checkedItem(), composite);
        // Triggering the item that is already on must leave it on; an item that simply toggled
        // would switch itself off here.
        Form1->Composite1->trigger();
        QCOMPARE(checkedItem(), composite);

        // A title of the user's own makes the square personal.
        typePerson(Anna);
        typePartner(Ben);
        Form1->Button1->click();
        // This call has to return with Form4 ready for input, since the next lines fill in its
        // boxes and confirm them.
        Form1->Label7Click();
        Form4->Edit2->setText(QStringLiteral("For Luck"));
        Form4->Edit1->setText(QStringLiteral("7"));
        Form4->Button1->click();
        QCOMPARE(Form1->Label21->text(), QStringLiteral("For Luck"));
        QCOMPARE(checkedItem(), personal);

        Form1->Composite1->trigger();
        QCOMPARE(checkedItem(), composite);
        Form1->PersonalYantra1->trigger();
        QCOMPARE(checkedItem(), personal);
        // The "&" in the texts gives a mnemonic within the open menu, which is separate from a
        // shortcut and therefore allowed.
        for (const QAction *item : {Form1->PersonalYantra1, Form1->Composite1})
            QVERIFY(item->shortcut().isEmpty());
    }

    // The title is the user's text: "Health & Wealth" shows its "&", drawn
    // exactly as plain text would be, not as a mnemonic underline.
    void titleShowsAmpersandAsTyped()
    {
        Form1->Label21->setText(QStringLiteral("Health & Wealth"));
        // Both pictures are taken from the same label, so font, size, position and background are
        // identical and an exact comparison of the pixels is fair.
        const QImage shown = Form1->Label21->grab().toImage();

        // Drawn as a label that reads "&&" as one "&" draws it.
        Form1->Label21->setShowsMnemonic(true);
        Form1->Label21->setText(QStringLiteral("Health && Wealth"));
        const QImage expected = Form1->Label21->grab().toImage();
        QCOMPARE(shown, expected);
    }

    void keyboard()
    {
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        typePerson(Anna);
        // The spies listen to the buttons' own signal, so they count clicks regardless of what the
        // program does in response.
        QSignalSpy calculate(Form1->Button1, &QPushButton::clicked);
        QSignalSpy print(Form1->Button3, &QPushButton::clicked);
        QSignalSpy exit(Form1->Button2, &QPushButton::clicked);

        // Return in any of the person's four inputs presses the default button, so the count rises
        // by one for each.
        for (QWidget *input : {Form1->Edit4, Form1->Edit1, Form1->Edit2, Form1->Edit3}) {
            input->setFocus();
            QTest::keyClick(input, Qt::Key_Return);
        }
        QCOMPARE(calculate.count(), 4);
        QCOMPARE(boxTexts(), squareOf(AnnaSquare));

        // A focused button takes Enter itself. Print may ask for a printer, so it
        // is disconnected here: only which button answers matters.
        QObject::disconnect(Form1->Button3, nullptr, Form1, nullptr);
        // Only connections to Form1 were removed, so the spy on Button3 still counts.
        Form1->Button3->setFocus();
        QTest::keyClick(Form1->Button3, Qt::Key_Return);
        QCOMPARE(print.count(), 1);
        // An unchanged count shows that the default button did not answer as well.
        QCOMPARE(calculate.count(), 4);

        Form1->Button2->setFocus();
        // Key_Enter is the key on the numeric keypad; Key_Return was covered above.
        QTest::keyClick(Form1->Button2, Qt::Key_Enter);
        QCOMPARE(exit.count(), 1);
        QVERIFY(!Form1->isVisible());
    }

    // Both orders end with Edit4, where the test starts, so they describe a full cycle. Edit5 is
    // missing because it is no tab stop.
    void tabOrder_data()
    {
        QTest::addColumn<bool>("composite");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("personal") << false << QStringList{"Edit1",   "Edit2",   "Edit3", "Button1",
                                                          "Button3", "Button2", "Edit4"};
        QTest::newRow("composite")
            << true << QStringList{"Edit1", "Edit2",   "Edit3",   "Edit9",   "Edit6", "Edit7",
                                   "Edit8", "Button1", "Button3", "Button2", "Edit4"};
    }

    void tabOrder()
    {
        QFETCH(bool, composite);
        QFETCH(QStringList, order);
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        if (composite)
            Form1->Composite1->trigger();
        // Edit5 is listed although it is never expected, so that a wrong stop there is reported by
        // its name instead of as "other".
        const QHash<QWidget *, QString> names{
            {Form1->Edit1, "Edit1"},     {Form1->Edit2, "Edit2"},     {Form1->Edit3, "Edit3"},
            {Form1->Edit4, "Edit4"},     {Form1->Edit5, "Edit5"},     {Form1->Edit6, "Edit6"},
            {Form1->Edit7, "Edit7"},     {Form1->Edit8, "Edit8"},     {Form1->Edit9, "Edit9"},
            {Form1->Button1, "Button1"}, {Form1->Button2, "Button2"}, {Form1->Button3, "Button3"}};
        Form1->Edit4->setFocus();
        QStringList visited;
        // One Tab for each expected stop. The last one must come back to the start, which proves
        // that nothing further is in the chain.
        for (qsizetype i = 0; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << names.value(QApplication::focusWidget(), QStringLiteral("other"));
        }
        QCOMPARE(visited, order);
    }

    void addedIsReadable_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("default palette") << false;
        QTest::newRow("dark palette") << true;
    }

    // "Added" is part of the result: its number stands out from its box as
    // much as any text should (4.5:1), in a light and in a dark scheme.
    void addedIsReadable()
    {
        QFETCH(bool, dark);
        // The scheme is set before calculating, so the number is drawn as current and not in the
        // dimmed colour of an outdated square.
        useScheme(dark);
        typePerson(Anna);
        Form1->Button1Click();
        QCOMPARE(Form1->Edit5->text(), QStringLiteral("5"));
        const QImage added = picture(Form1->Edit5);
        const QRgb background = backgroundOf(added);
        // The background is measured from the picture rather than taken from the palette, so the
        // check holds for whatever the style really drew.
        const double ratio = contrast(inkOf(added, background), background);
        QVERIFY2(ratio >= 4.5, qPrintable(QString::number(ratio)));
    }

    void squareAndCaptionsAreReadable_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("composite");
        QTest::newRow("default palette, personal") << false << false;
        QTest::newRow("dark palette, personal") << true << false;
        QTest::newRow("dark palette, composite") << true << true;
    }

    // Every number of the square and every caption on the panel stands out
    // from its background by 4.5:1 or more.
    void squareAndCaptionsAreReadable()
    {
        QFETCH(bool, dark);
        QFETCH(bool, composite);
        useScheme(dark);
        if (composite) {
            // The mode is switched before the partner is typed and Calculate runs, so the
            // partner's captions are visible and get measured as well.
            Form1->Composite1Click();
            typePartner(Ben);
        }
        typePerson(Anna);
        Form1->Button1Click();
        QVERIFY(isMagicSquare(boxTexts()));
        int texts = 0;
        for (Label *label : Form1->Panel1->findChildren<Label *>()) {
            // A label without text has no ink. Its ratio would be 1 and would fail the check for
            // no reason.
            if (!label->isVisible() || label->text().isEmpty())
                continue;
            ++texts;
            const QImage image = picture(label);
            const QRgb background = backgroundOf(image);
            const double ratio = contrast(inkOf(image, background), background);
            QVERIFY2(ratio >= 4.5,
                     qPrintable(label->text() + QStringLiteral(": ") + QString::number(ratio)));
        }
        // The sixteen numbers and the captions beside them.
        QVERIFY(texts > 16);
    }

    void schemeChangeRecoloursStaleSquare_data()
    {
        QTest::addColumn<bool>("darkFirst");
        QTest::newRow("light to dark") << false;
        QTest::newRow("dark to light") << true;
    }

    // A square already out of date when the desktop's scheme changes is drawn
    // dimmed in the new scheme's colours, and in its normal ones once current.
    void schemeChangeRecoloursStaleSquare()
    {
        QFETCH(bool, darkFirst);
        useScheme(darkFirst);
        typePerson(Anna);
        Form1->Button1Click();
        // Changing the day from 12 to 13 without calculating is what makes the square out of date.
        Form1->Edit1->setText(QStringLiteral("13"));
        useScheme(!darkFirst);
        // Must be read after the switch, since the expected colours are those of the new scheme.
        const QPalette palette = Form1->palette();
        // The ink of the number alone: inside the frame of "Added", which a
        // light style draws darker than the dimmed text.
        const auto ink = [&](QWidget *widget, QPalette::ColorRole background) {
            // A label has no frame to cut away, so it keeps its full area; a line edit loses 3
            // pixels on each side.
            const int frame = qobject_cast<QLineEdit *>(widget) ? 3 : 0;
            const QImage inside =
                picture(widget).copy(widget->rect().adjusted(frame, frame, -frame, -frame));
            // The background is passed in from the palette instead of being counted, because the
            // role the text stands on is known here.
            return QColor(inkOf(inside, palette.color(background).rgb()));
        };
        const auto expect = [&](QWidget *widget, QPalette::ColorRole background,
                                const QColor &colour) {
            const QColor drawn = ink(widget, background);
            // A failed check returns from this lambda only, so the checks after it still run and
            // can report their colours too.
            QVERIFY2(nearlyEqual(drawn, colour),
                     qPrintable(drawn.name() + QStringLiteral(" for ") + colour.name()));
        };
        // "Added" is a line edit and uses Text on Base, while the numbers are labels and use
        // WindowText on Button, so the two are looked up separately.
        expect(Form1->Edit5, QPalette::Base, palette.color(QPalette::Disabled, QPalette::Text));
        expect(Form1->Label5, QPalette::Button,
               palette.color(QPalette::Disabled, QPalette::WindowText));

        // Typing the old day back is enough; Calculate is deliberately not run.
        Form1->Edit1->setText(QStringLiteral("12"));
        expect(Form1->Edit5, QPalette::Base, palette.color(QPalette::Text));
        expect(Form1->Label5, QPalette::Button, palette.color(QPalette::WindowText));
    }

    void addedCannotBeEdited()
    {
        QVERIFY(Form1->Edit5->isReadOnly());
        Form1->Edit4->setFocus();
        // Being read-only does not by itself stop a line edit from taking focus on a click, so
        // this is checked on its own.
        QTest::mouseClick(Form1->Edit5, Qt::LeftButton);
        QVERIFY(!Form1->Edit5->hasFocus());
    }

    // From the moment the inputs no longer match the square, its numbers and
    // "Added" are drawn in the disabled text colour and a screen reader hears
    // that it is out of date; typing the input back or Calculate makes it
    // current again.
    void staleSquareIsDrawnDimmedAndBack()
    {
        typePerson(Anna);
        Form1->Button1Click();
        const QPalette palette = Form1->palette();
        // The ink as drawn, taken for the nearest of the palette's text
        // colours: anti-aliasing leaves a thin stroke a few levels off.
        const auto inkNow = [&](QWidget *widget, QPalette::ColorRole background) {
            const QColor ink(inkOf(picture(widget), palette.color(background).rgb()));
            const auto distance = [&](const QColor &colour) {
                return qAbs(ink.red() - colour.red()) + qAbs(ink.green() - colour.green()) +
                       qAbs(ink.blue() - colour.blue());
            };
            QColor nearest;
            for (const QColor &colour : {palette.color(QPalette::Active, QPalette::WindowText),
                                         palette.color(QPalette::Disabled, QPalette::WindowText),
                                         palette.color(QPalette::Active, QPalette::Text),
                                         palette.color(QPalette::Disabled, QPalette::Text)}) {
                // The first candidate is taken because an invalid colour has no useful distance;
                // after that only a strictly nearer one replaces it.
                if (!nearest.isValid() || distance(colour) < distance(nearest))
                    nearest = colour;
            }
            return nearest;
        };
        const QColor normal = palette.color(QPalette::Active, QPalette::WindowText);
        const QColor disabled = palette.color(QPalette::Disabled, QPalette::WindowText);
        // If the palette used one colour for both states, the comparisons below could not tell
        // dimmed from normal and would prove nothing.
        QVERIFY(normal != disabled);
        QCOMPARE(inkNow(Form1->Label5, QPalette::Button), normal);
        QCOMPARE(inkNow(Form1->Edit5, QPalette::Base), palette.color(QPalette::Text));
        // Kept as the reference for the current state, to be compared after each return to it.
        const QString current = squareDescription();
        QVERIFY(!current.isEmpty());

        Form1->Edit1->setText(QStringLiteral("13"));
        QCOMPARE(inkNow(Form1->Label5, QPalette::Button), disabled);
        QCOMPARE(inkNow(Form1->Edit5, QPalette::Base),
                 palette.color(QPalette::Disabled, QPalette::Text));
        QVERIFY(squareDescription().contains(QStringLiteral("Out of date")));

        Form1->Edit1->setText(QStringLiteral("12"));
        QCOMPARE(inkNow(Form1->Label5, QPalette::Button), normal);
        QCOMPARE(squareDescription(), current);

        // Switching the mode also makes the square out of date, because Calculate would now give a
        // different one.
        Form1->Composite1Click();
        QCOMPARE(inkNow(Form1->Label5, QPalette::Button), disabled);
        Form1->PersonalYantra1Click();
        Form1->Edit3->setText(QStringLiteral("76"));
        // The year is 76 at this point, so only a new calculation can make the square current
        // again; undoing the mode switch is not enough.
        Form1->Button1Click();
        QCOMPARE(inkNow(Form1->Label5, QPalette::Button), normal);
        QCOMPARE(inkNow(Form1->Edit5, QPalette::Base), palette.color(QPalette::Text));
        // The text is the same as at the start although the numbers have changed, so the
        // description must not quote them.
        QCOMPARE(squareDescription(), current);
    }

    // Windows of fixed size offer no maximise button; the main window's
    // largest size is the one it opens with.
    void noMaximiseButtons()
    {
        for (const QWidget *window :
             {static_cast<QWidget *>(Form1), static_cast<QWidget *>(Form4)}) {
            // Without this flag Qt supplies its default title bar buttons, so the missing maximise
            // flag alone would not show that the button is gone.
            QVERIFY(window->windowFlags() & Qt::CustomizeWindowHint);
            QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
        }
        QCOMPARE(Form1->maximumSize(), Form1->size());
        Qt::WindowFlags boxFlags;
        // The flags can only be read while the message box exists. They start out empty, so the
        // first check below fails if no box was ever inspected.
        boxes().setInspector([&](QMessageBox &box) { boxFlags = box.windowFlags(); });
        // All inputs are still empty, which makes the name message the simplest way to get a box.
        Form1->Button1Click();
        QCOMPARE(boxes().take(), QStringList{"MessageBox: Please enter name."});
        QVERIFY(boxFlags & Qt::CustomizeWindowHint);
        QVERIFY(!(boxFlags & Qt::WindowMaximizeButtonHint));
    }

    void inputLengthLimits()
    {
        // Day and month hold two characters, the years four.
        const QList<QPair<QLineEdit *, QString>> limits{
            {Form1->Edit1, "12"}, {Form1->Edit2, "12"}, {Form1->Edit3, "1234"},
            {Form1->Edit6, "12"}, {Form1->Edit7, "12"}, {Form1->Edit8, "1234"}};
        for (const auto &[input, kept] : limits) {
            input->clear();
            // Six keys are sent to each box. The first two or four stay and the rest are dropped,
            // so later keys do not push out earlier ones.
            QTest::keyClicks(input, QStringLiteral("123456"));
            QCOMPARE(input->text(), kept);
        }
        QTest::keyClicks(Form1->Edit4, QStringLiteral("A name longer than two"));
        QCOMPARE(Form1->Edit4->text(), QStringLiteral("A name longer than two"));
        // The names hold 100 characters, also when pasted.
        for (QLineEdit *name : {Form1->Edit4, Form1->Edit9}) {
            name->clear();
            // Inserting the text in one piece stands in for pasting: 5000 characters come in and
            // 100 remain.
            name->insert(QString(5000, QLatin1Char('n')));
            QCOMPARE(name->text().size(), 100);
        }
    }

    // Digits of the user's own script become ASCII digits as they are typed
    // or pasted into the date boxes; any other character stays for the
    // check to refuse.
    void digitsOfAnyScriptAreTakenAsTyped_data()
    {
        QTest::addColumn<QStringList>("typed"); // day, month, year
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("Devanagari") << QStringList{"१२", "५", "७५"} << QStringList{"12", "5", "75"};
        // Each box uses a different script, and the year fills all four places, so the conversion
        // must not change the number of characters.
        QTest::newRow("Arabic-Indic, Bengali and full-width")
            << QStringList{"١٢", "৫", "１９７５"} << QStringList{"12", "5", "1975"};
        QTest::newRow("mixed with ASCII")
            << QStringList{"1२", "5", "१9७5"} << QStringList{"12", "5", "1975"};
        // A superscript two has a digit value but is not a decimal digit, so it must stay as it is
        // and not turn into 12.
        QTest::newRow("superscript is no digit")
            << QStringList{"1²", "5", "75"} << QStringList{"1²", "5", "75"};
    }
    void digitsOfAnyScriptAreTakenAsTyped()
    {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, shown);
        QTest::keyClicks(Form1->Edit4, QStringLiteral("Anna"));
        // The person's boxes are typed key by key and the partner's are filled in one piece, so
        // one run covers both ways in.
        QLineEdit *const person[] = {Form1->Edit1, Form1->Edit2, Form1->Edit3};
        QLineEdit *const partner[] = {Form1->Edit6, Form1->Edit7, Form1->Edit8};
        for (int i = 0; i < 3; ++i) {
            typeKeys(person[i], typed[i]);
            QCOMPARE(person[i]->text(), shown[i]);
            // Replacing the text of a line edit can move the cursor. It must stay behind the last
            // character, or the next key would land in the wrong place.
            QCOMPARE(person[i]->cursorPosition(), shown[i].size());
            // Pasted in one piece.
            partner[i]->insert(typed[i]);
            QCOMPARE(partner[i]->text(), shown[i]);
        }

        Form1->Button1->click();
        // The character left in the day reaches the conversion, which refuses the joined text and
        // quotes it.
        if (shown.first() == QStringLiteral("1²")) {
            QCOMPARE(boxes().take(),
                     QStringList{"ErrorBox: '1²57519' is not a valid integer value."});
            return;
        }
        QCOMPARE(boxes().take(), QStringList());
        // 1975 and 75 give the same square, so all the accepted rows share this expectation.
        QCOMPARE(boxTexts(), squareOf(AnnaSquare));
    }

    // Four digits fit in the year boxes, which grew to the right only.
    void yearBoxesShowFourDigits()
    {
        for (QLineEdit *year : {Form1->Edit3, Form1->Edit8}) {
            year->setText(QStringLiteral("2000"));
            year->setCursorPosition(0);
            QStyleOptionFrame option;
            option.initFrom(year);
            // Asks the style for the area left for the text inside the frame, since the width of
            // the box alone says nothing about what fits.
            const QRect text =
                year->style()->subElementRect(QStyle::SE_LineEditContents, &option, year);
            // Four pixels beyond the width of the digits are required, so the text does not just
            // touch the edges.
            QVERIFY2(year->fontMetrics().horizontalAdvance(year->text()) + 4 <= text.width(),
                     qPrintable(year->objectName()));
            // The left edge is fixed at 399, so extra width can only go to the right, and the next
            // check keeps it more than 4 pixels inside the panel.
            QCOMPARE(year->x(), 399);
            QVERIFY(year->geometry().right() < Form1->Panel1->width() - 4);
        }
        QCOMPARE(Form1->Edit3->y(), 93);
        QCOMPARE(Form1->Edit8->y(), 207);
    }

    // "result" holds either sixteen numbers or the text of the expected message.
    void yearsOfTwoOrFourDigits_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("result");

        QTest::newRow("two digits, 1900s") << "75" << AnnaSquare;
        // Two digits are taken as 19xx: 1+2+5+0+5+1+9 = 23 gives 5 as the fourth number.
        QTest::newRow("two digits with a zero") << "05"
                                                << "5 12 05 5 3 7 3 14 6 6 11 4 13 2 8 4";
        QTest::newRow("four digits in the 1900s") << "1975" << AnnaSquare;
        // The century replaces the 19, so 1+2+5+0+5+2+0 = 15 gives 6. The year's box still shows
        // just the last two digits.
        QTest::newRow("four digits in the 2000s") << "2005"
                                                  << "5 12 05 6 3 8 3 14 7 6 11 4 13 2 9 4";
        // With century 00 the digits add up to 20 and give 2, where 1975 gives 3. A typed century
        // is used even when it is zero.
        QTest::newRow("four digits in century zero") << "0075"
                                                     << "5 12 75 2 73 4 3 14 3 76 11 4 13 2 5 74";
        // This is caught by the year check and gets its message, before the conversion could raise
        // an error about the joined text.
        QTest::newRow("four characters not all digits") << "19x5"
                                                        << "Please enter a valid birth year.";
        QTest::newRow("three digits") << "123"
                                      << "Please enter a valid birth year.";
    }

    void yearsOfTwoOrFourDigits()
    {
        QFETCH(QString, year);
        QFETCH(QString, result);
        typePerson(Anna);
        Form1->Edit3->setText(year);

        Form1->Button1->click();
        // Tells the two kinds of result apart by their first word, since every message in the rows
        // begins with "Please".
        if (result.startsWith(QLatin1String("Please"))) {
            QCOMPARE(boxes().take(), QStringList{QStringLiteral("MessageBox: ") + result});
            // The windows are fresh in this test, so a refused year has to leave all sixteen boxes
            // empty.
            QCOMPARE(boxTexts(), QStringList(16, QString()));
        } else {
            QCOMPARE(boxes().take(), QStringList());
            QCOMPARE(boxTexts(), squareOf(qPrintable(result)));
            QVERIFY(isMagicSquare(boxTexts()));
        }
    }

    // Squares are separated by semicolons here, because the day " 5" contains a blank that a list
    // split at blanks could not carry.
    void onlyRealDates_data()
    {
        QTest::addColumn<bool>("partner");
        QTest::addColumn<QStringList>("date");
        QTest::addColumn<QString>("result");

        const QString day = QStringLiteral("Please enter a valid birth day.");
        const QString month = QStringLiteral("Please enter a valid birth month.");
        QTest::newRow("31 April") << false << QStringList{"31", "4", "75"} << day;
        QTest::newRow("29 February 1975") << false << QStringList{"29", "2", "75"} << day;
        // 1976 is a leap year, so the day exists. The digits 2+9+2+7+6+1+9 = 36 give 9.
        QTest::newRow("29 February 1976") << false << QStringList{"29", "2", "76"}
                                          << "2;29;76;9;74;11;0;31;10;77;28;1;30;-1;12;75";
        // 2000 is divisible by 400 and has a 29 February, unlike 1900 below. With a year of 00
        // some numbers fall below zero, which is valid.
        QTest::newRow("29 February 2000")
            << false << QStringList{"29", "2", "2000"} << "2;29;00;6;-2;8;0;31;7;1;28;1;30;-1;9;-1";
        QTest::newRow("29 February 1900") << false << QStringList{"29", "2", "1900"} << day;
        QTest::newRow("day 0") << false << QStringList{"0", "5", "75"} << day;
        QTest::newRow("day 32") << false << QStringList{"32", "5", "75"} << day;
        // Both parts are wrong, and the day is the one reported. Month 13 is only named when the
        // day itself could exist, as in the next row.
        QTest::newRow("day 45 of month 13") << false << QStringList{"45", "13", "75"} << day;
        QTest::newRow("month 13") << false << QStringList{"12", "13", "75"} << month;
        QTest::newRow("day -5") << false << QStringList{"-5", "5", "75"} << day;
        // A date is plain digits: no hexadecimal and no sign, which the
        // conversion alone would take.
        QTest::newRow("hex day x5") << false << QStringList{"x5", "5", "75"} << day;
        QTest::newRow("hex day $A") << false << QStringList{"$A", "5", "75"} << day;
        QTest::newRow("day +5") << false << QStringList{"+5", "5", "75"} << day;
        QTest::newRow("day with a leading zero")
            << false << QStringList{"05", "5", "75"} << "5;05;75;5;73;7;3;7;6;76;4;4;6;2;8;74";
        // The blank is kept in the box while the number 5 is used for the sums, so the rest equals
        // the row for "05".
        QTest::newRow("day with a leading blank")
            << false << QStringList{" 5", "5", "75"} << "5; 5;75;5;73;7;3;7;6;76;4;4;6;2;8;74";
        QTest::newRow("partner's 31 April")
            << true << QStringList{"31", "4", "80"} << "Please enter a valid partners birth day.";
        QTest::newRow("partner's hex day")
            << true << QStringList{"x5", "5", "80"} << "Please enter a valid partners birth day.";
        QTest::newRow("partner's month 13")
            << true << QStringList{"1", "13", "80"} << "Please enter a valid partners birth month.";
        QTest::newRow("partner's three-digit year")
            << true << QStringList{"1", "1", "123"} << "Please enter a valid partners birth year.";
    }

    // A date that does not exist stops its pass with a message and changes
    // nothing: the person's leaves the earlier square, the partner's the
    // person's own square.
    void onlyRealDates()
    {
        QFETCH(bool, partner);
        QFETCH(QStringList, date);
        QFETCH(QString, result);

        typePerson({"Earlier", "1", "1", "80"});
        Form1->Button1->click();
        const QStringList earlier = boxTexts();
        const QString addedEarlier = Form1->Edit5->text();

        // Replaces the earlier person completely, so any number left from 1/1/80 shows that the
        // new pass wrote nothing.
        typePerson(Anna);
        if (partner) {
            Form1->Composite1->trigger();
            typePartner({"Ben", date[0], date[1], date[2]});
        } else {
            Form1->Edit1->setText(date[0]);
            Form1->Edit2->setText(date[1]);
            Form1->Edit3->setText(date[2]);
        }

        Form1->Button1->click();
        // Rows with a real date end here: their square is compared exactly, including leading
        // zeros and blanks.
        if (!result.startsWith(QLatin1String("Please"))) {
            QCOMPARE(boxes().take(), QStringList());
            QCOMPARE(boxTexts(), result.split(QLatin1Char(';')));
            return;
        }
        QCOMPARE(boxes().take(), QStringList{QStringLiteral("MessageBox: ") + result});
        if (partner) {
            QCOMPARE(boxTexts(), squareOf(AnnaSquare));
        } else {
            QCOMPARE(boxTexts(), earlier);
            QCOMPARE(Form1->Edit5->text(), addedEarlier);
        }
    }

    void smallWindowScrollsInsteadOfRelayout()
    {
        auto *scroller = qobject_cast<QScrollArea *>(Form1->centralWidget());
        QVERIFY(scroller);
        QVERIFY(!scroller->horizontalScrollBar()->isVisible());
        // Taken before the window shrinks, to show afterwards that the panel was neither moved nor
        // resized.
        const QRect panel = Form1->Panel1->geometry();
        Form1->resize(300, 200);
        // The scroll bars appear once the resize has been processed, so this check keeps running
        // events until they do.
        QTRY_VERIFY(scroller->horizontalScrollBar()->isVisible());
        QVERIFY(scroller->verticalScrollBar()->isVisible());
        QCOMPARE(Form1->Panel1->geometry(), panel);
    }

    // Kept last: it runs the application's event loop to its end.
    void exitCommandsEndTheProgram()
    {
        Form1->Exit1->trigger();
        QVERIFY(!Form1->isVisible());

        // The window is shown again because the menu item has just closed it and the button is to
        // be tested as a second way out.
        Form1->show();
        QTimer fallback;
        fallback.setSingleShot(true);
        // If the button fails to end the loop, this ends it after five seconds with code 1, so the
        // test fails instead of hanging.
        QObject::connect(&fallback, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        fallback.start(5000);
        // The click is queued to happen inside exec(); clicking directly would come before the
        // loop runs and could not end it.
        QTimer::singleShot(0, Form1->Button2, &QPushButton::click);
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(!Form1->isVisible());
    }

private:
    // Gives the application the palette the program sets for the desktop's
    // light or dark scheme; the windows take it from the event loop.
    void useScheme(bool dark)
    {
        const QPalette palette = dark ? ColorScheme::darkPalette() : m_light;
        QApplication::setPalette(palette);
        // The new palette reaches the window through events, so reading colours right after
        // setting it could still give the old ones. The disabled text colour is the one waited for
        // because the dimmed checks rely on it.
        QTRY_COMPARE(Form1->palette().color(QPalette::Disabled, QPalette::Text),
                     palette.color(QPalette::Disabled, QPalette::Text));
    }

    // The palette the application started with, used as the light scheme and put back after each
    // test.
    QPalette m_light;
};

// Creates the application object before any test runs, which initTestCase() needs. The moc output
// is included below because the class with Q_OBJECT is defined in a source file and not in a
// header.
QTEST_MAIN(Unit1Test)
#include "Unit1Test.moc"
