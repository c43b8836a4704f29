// The amulet document's rules without a window: the mode the title makes,
// when the square on show stops (or stays) current, and the card and book
// entry it puts out.

#include <QSignalSpy>
#include <QTest>

#include <functional>

#include "AmuletDocument.h"

namespace {

using Change = std::function<void(AmuletDocument &)>;
using Tamper = std::function<void(BookEntry &)>;
using Person = AmuletDocument::Person;

// The fields run name, day, month, year, while the square's base row starts with the month: day
// 12, month 5 and year 75 give boxes 1 to 3 as 5, 12, 75. The values are texts, as typed into the
// inputs.
const Person Anna{QStringLiteral("Anna"), QStringLiteral("12"), QStringLiteral("5"),
                  QStringLiteral("75")};
// Added to Anna's, Ben's values give the composite row below: months 5 + 1 = 6, days 12 + 1 = 13,
// years 75 + 80 = 155. Box 4 there is 5, Anna's date root 3 and Ben's 2.
const Person Ben{QStringLiteral("Ben"), QStringLiteral("1"), QStringLiteral("1"),
                 QStringLiteral("80")};

// Born 12/5/75: date root 3; with box 4 set to 7 by Insert.
const QString PersonalSquare = QStringLiteral("5 12 75 3 73 5 3 14 4 76 11 4 13 2 6 74");
// Raising box 4 from 3 to 7 raises boxes 6, 9 and 15 by the same 4 (5 to 9, 4 to 8, 6 to 10). That
// keeps rows, columns and both diagonals equal: each adds up to 95 in the personal square and to
// 99 here. A new expected square can be checked the same way.
const QString CustomisedSquare = QStringLiteral("5 12 75 7 73 9 3 14 8 76 11 4 13 2 10 74");
// Anna and Ben together: the sums of their months, days and years, and of
// their date roots.
const QStringList CompositeBaseRow{QStringLiteral("6"), QStringLiteral("13"), QStringLiteral("155"),
                                   QStringLiteral("5")};

// U+2068 and U+2069 are Unicode's first strong isolate and its closing mark. They keep a name in a
// right-to-left script from reordering the comma, plus sign or title beside it. They are
// invisible, so a caption expected without them would fail while looking identical in the output.
QString isolated(const QString &text)
{
    return QChar(0x2068) + text + QChar(0x2069);
}

// Makes a list that QCOMPARE can hold against a split text. The two iterators come from separate
// calls, so this relies on boxes() handing out the same container both times.
QStringList boxesOf(const AmuletDocument &document)
{
    return QStringList(document.boxes().begin(), document.boxes().end());
}

// A personal square of Anna's, or a composite one of Anna and Ben, made by
// Calculate.
void calculate(AmuletDocument &document, bool composite)
{
    // The mode comes first, because choosing another one after Calculate would leave the square no
    // longer current.
    document.chooseMode(composite);
    document.setPerson(Anna);
    // A personal call leaves the partner's inputs as they are, which
    // personalEntryLeavesThePartnerOut() relies on.
    if (composite)
        document.setPartner(Ben);
    // A failing QVERIFY returns only from the function it stands in: the test is marked as failed,
    // but the calling test function still runs on after this helper.
    QVERIFY(document.calculate().ok());
    QVERIFY(document.isCurrent());
}

} // namespace

// QTest keeps the values of a data column in QVariants, so these types have to be known to the
// meta-type system. The macro specialises a Qt template and therefore stands outside the unnamed
// namespace.
Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(Tamper)
Q_DECLARE_METATYPE(amuletta::InputProblem)

class AmuletDocumentTest : public QObject {
    Q_OBJECT

private slots:
    void modeIsTheTitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("composite");
        QTest::newRow("composite title") << AmuletDocument::compositeTitle() << true;
        QTest::newRow("personal title") << AmuletDocument::personalTitle() << false;
        // The title has to match exactly: neither another case nor a trailing blank is forgiven,
        // and such a title counts as one's own, hence personal.
        QTest::newRow("composite title in other case")
            << QStringLiteral("composite yantra") << false;
        QTest::newRow("composite title with a blank")
            << QStringLiteral("Composite Yantra ") << false;
        QTest::newRow("title of one's own") << QStringLiteral("Health & Wealth") << false;
    }

    void modeIsTheTitle()
    {
        QFETCH(QString, title);
        QFETCH(bool, composite);
        AmuletDocument document;
        QVERIFY(!document.isComposite());
        document.setTitle(title);
        QCOMPARE(document.isComposite(), composite);

        // The mode menu puts up the mode's title, whatever stood there.
        document.chooseMode(!composite);
        // The opposite mode is chosen here, so that a change is due in every row: "Health &
        // Wealth" is personal, chooseMode(true) follows, and the composite title must have
        // replaced it.
        QCOMPARE(document.title(),
                 composite ? AmuletDocument::personalTitle() : AmuletDocument::compositeTitle());
        QCOMPARE(document.isComposite(), !composite);
    }

    void squareIsCurrentUntilItsSourceChanges_data()
    {
        QTest::addColumn<bool>("composite");
        QTest::addColumn<Change>("change");
        QTest::addColumn<bool>("current");

        // Builds a change that is run later, after this function has returned, so it captures by
        // value. The text is kept as a pointer, which holds good for string literals only.
        const auto input = [](AmuletDocument::Input which, const char *text) {
            return Change([=](AmuletDocument &d) { d.setInput(which, QString::fromUtf8(text)); });
        };
        using In = AmuletDocument::Input;
        QTest::newRow("name typed") << false << input(In::Name, "Anne") << false;
        QTest::newRow("day typed") << false << input(In::Day, "13") << false;
        QTest::newRow("month typed") << false << input(In::Month, "6") << false;
        // The typed text is what counts: writing 1975 for 75 makes the square out of date like any
        // other edit.
        QTest::newRow("year typed") << false << input(In::Year, "1975") << false;
        QTest::newRow("same name typed again") << false << input(In::Name, "Anna") << true;
        // A personal square does not depend on the partner, so the same kind of edit that spoils a
        // composite square leaves this one current.
        QTest::newRow("partner typed over a personal square")
            << false << input(In::PartnerName, "Ben") << true;
        QTest::newRow("partner's name typed") << true << input(In::PartnerName, "Bob") << false;
        QTest::newRow("partner's year typed") << true << input(In::PartnerYear, "81") << false;
        // The mode stays personal here; the title alone is enough to make the square out of date.
        // Insert and retitle(), further down, take a new title along and keep the square current.
        QTest::newRow("title typed over")
            << false << Change([](AmuletDocument &d) { d.setTitle(QStringLiteral("Mine")); })
            << false;
        QTest::newRow("composite mode chosen over a personal square")
            << false << Change([](AmuletDocument &d) { d.chooseMode(true); }) << false;
        QTest::newRow("personal mode chosen over a composite square")
            << true << Change([](AmuletDocument &d) { d.chooseMode(false); }) << false;
        QTest::newRow("same mode chosen again")
            << false << Change([](AmuletDocument &d) { d.chooseMode(false); }) << true;
        QTest::newRow("Insert with a title of one's own") << false << Change([](AmuletDocument &d) {
            QVERIFY(d.insert(QStringLiteral("Mine"), QStringLiteral("7")).ok());
        }) << true;
        // "Us" is not the composite title, so the title now says personal over a square made for
        // two. Insert nevertheless leaves it current.
        QTest::newRow("Insert over a composite square under any title")
            << true << Change([](AmuletDocument &d) {
                   QVERIFY(d.insert(QStringLiteral("Us"), QStringLiteral("7")).ok());
               })
            << true;
        // The reverse is not accepted: Insert itself succeeds, but the composite title stands for
        // a square of two people and this one was made from Anna alone.
        QTest::newRow("Insert with the composite title over a personal square")
            << false << Change([](AmuletDocument &d) {
                   QVERIFY(d.insert(AmuletDocument::compositeTitle(), QStringLiteral("7")).ok());
               })
            << false;
        QTest::newRow("retitled") << false << Change([](AmuletDocument &d) {
            d.retitle(QStringLiteral("Mine"));
        }) << true;
        QTest::newRow("name typed, then Calculate") << false << Change([](AmuletDocument &d) {
            d.setInput(AmuletDocument::Input::Name, QStringLiteral("Anne"));
            QVERIFY(d.calculate().ok());
        }) << true;
        QTest::newRow("title typed over, then Calculate") << false << Change([](AmuletDocument &d) {
            d.setTitle(QStringLiteral("Mine"));
            QVERIFY(d.calculate().ok());
        }) << true;
    }

    void squareIsCurrentUntilItsSourceChanges()
    {
        QFETCH(bool, composite);
        QFETCH(Change, change);
        QFETCH(bool, current);
        AmuletDocument document;
        // The change has to meet a square that is already current, otherwise the rows expecting
        // false would pass without testing anything.
        calculate(document, composite);
        change(document);
        QCOMPARE(document.isCurrent(), current);
        QCOMPARE(document.printRefusal(),
                 current ? QString() : AmuletDocument::detailsChangedMessage());
    }

    // Having no square and having an outdated one are refused with different messages; this covers
    // the first, before and after a failed Calculate.
    void squareNeverMadeIsRefusedAsSuch()
    {
        AmuletDocument document;
        document.setPerson(Anna);
        QVERIFY(!document.hasSquare());
        QVERIFY(!document.isCurrent());
        QCOMPARE(document.printRefusal(), AmuletDocument::notCalculatedMessage());

        // A check that fails before any square leaves none.
        document.setInput(AmuletDocument::Input::Day, QStringLiteral("x"));
        const amuletta::AmuletCheck check = document.calculate();
        QCOMPARE(check.problem, amuletta::InputProblem::NotAnInteger);
        QVERIFY(check.problemText == "x");
        QVERIFY(!document.hasSquare());
        QCOMPARE(document.printRefusal(), AmuletDocument::notCalculatedMessage());
    }

    // The personal pass writes its square before the partner's part is
    // checked; under the composite title that square is not current.
    void partnerProblemLeavesThePersonalSquare()
    {
        AmuletDocument document;
        document.chooseMode(true);
        document.setPerson(Anna);
        const amuletta::AmuletCheck check = document.calculate();
        QCOMPARE(check.problem, amuletta::InputProblem::NoPartnerName);
        QCOMPARE(boxesOf(document), PersonalSquare.split(QLatin1Char(' ')));
        QVERIFY(!document.isCurrent());
        // Still Anna's own root, not the 5 she makes together with Ben, since the check stopped
        // before any partner was added in.
        QCOMPARE(document.dateRoot(), 3);
    }

    void insertRefusesBox4AndChangesNothing_data()
    {
        QTest::addColumn<QString>("box4");
        QTest::addColumn<amuletta::InputProblem>("problem");
        QTest::addColumn<QString>("problemText");
        // An empty box 4 is its own problem with no text to quote, while an unreadable one hands
        // back what was typed.
        QTest::newRow("empty") << QString() << amuletta::InputProblem::NoBox4 << QString();
        QTest::newRow("not a number")
            << QStringLiteral("x") << amuletta::InputProblem::NotAnInteger << QStringLiteral("x");
    }

    void insertRefusesBox4AndChangesNothing()
    {
        QFETCH(QString, box4);
        QFETCH(amuletta::InputProblem, problem);
        QFETCH(QString, problemText);
        AmuletDocument document;
        calculate(document, false);
        // Set up only after the square is made, so that the signals of Calculate are not counted
        // and 0 means that Insert sent none.
        QSignalSpy changes(&document, &AmuletDocument::changed);
        const amuletta::AmuletCheck check = document.insert(QStringLiteral("Mine"), box4);
        QCOMPARE(check.problem, problem);
        QCOMPARE(QString::fromStdString(check.problemText), problemText);
        QCOMPARE(changes.count(), 0);
        // Insert was given "Mine" as well; a refused box 4 must not let the title through on its
        // own.
        QCOMPARE(document.title(), AmuletDocument::personalTitle());
        QCOMPARE(boxesOf(document), PersonalSquare.split(QLatin1Char(' ')));
        QVERIFY(document.customisedBox4().isEmpty());
    }

    void cardAndEntryShowTheSquare_data()
    {
        QTest::addColumn<bool>("composite");
        QTest::addColumn<QString>("box4");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("baseRow");
        QTest::addColumn<QString>("line1");
        QTest::addColumn<QString>("line2");

        const QString personal = AmuletDocument::personalTitle();
        const QString compositeTitle = AmuletDocument::compositeTitle();
        QTest::newRow("personal") << false << QString() << personal
                                  << PersonalSquare.split(QLatin1Char(' ')).mid(0, 4)
                                  << isolated(QStringLiteral("Anna")) + QStringLiteral(", ") +
                                         isolated(personal)
                                  << QString();
        QTest::newRow("composite")
            << true << QString() << compositeTitle << CompositeBaseRow << isolated(compositeTitle)
            << isolated(QStringLiteral("Anna")) + QStringLiteral(" + ") +
                   isolated(QStringLiteral("Ben"));
        QTest::newRow("customised personal")
            << false << QStringLiteral("7") << QStringLiteral("Health")
            << CustomisedSquare.split(QLatin1Char(' ')).mid(0, 4)
            << isolated(QStringLiteral("Anna")) + QStringLiteral(", ") +
                   isolated(QStringLiteral("Health"))
            << QString();
        // Insert keeps the composite sums in boxes 1 to 3; a title of one's
        // own makes the card read as one person's.
        QTest::newRow("customised composite")
            << true << QStringLiteral("7") << QStringLiteral("Us")
            << QStringList{QStringLiteral("6"), QStringLiteral("13"), QStringLiteral("155"),
                           QStringLiteral("7")}
            << isolated(QStringLiteral("Anna")) + QStringLiteral(", ") +
                   isolated(QStringLiteral("Us"))
            << QString();
    }

    void cardAndEntryShowTheSquare()
    {
        QFETCH(bool, composite);
        QFETCH(QString, box4);
        QFETCH(QString, title);
        QFETCH(QStringList, baseRow);
        QFETCH(QString, line1);
        QFETCH(QString, line2);

        AmuletDocument document;
        calculate(document, composite);
        // An empty box 4 in a row means no Insert at all; passing it on would be refused as
        // NoBox4.
        if (!box4.isEmpty())
            QVERIFY(document.insert(title, box4).ok());
        QVERIFY(document.isCurrent());

        const CardTexts card = document.card();
        const QStringList cardBoxes(card.boxes.begin(), card.boxes.end());
        QCOMPARE(cardBoxes, boxesOf(document));
        QCOMPARE(cardBoxes.mid(0, 4), baseRow);
        QCOMPARE(card.line1, line1);
        QCOMPARE(card.line2, line2);
        QVERIFY(card.documentTitle.contains(QStringLiteral("Anna")));

        const BookEntry entry = document.entry();
        QCOMPARE(entry.name, Anna.name);
        QCOMPARE(entry.day, Anna.day);
        QCOMPARE(entry.month, Anna.month);
        QCOMPARE(entry.year, Anna.year);
        // This tells how the square was made, not what its title says: in the row "customised
        // composite" the title is "Us", yet the entry stays composite and keeps Ben's details.
        QCOMPARE(entry.composite, composite);
        QCOMPARE(entry.partnerName, composite ? Ben.name : QString());
        QCOMPARE(entry.partnerYear, composite ? Ben.year : QString());
        QCOMPARE(entry.title, title);
        QCOMPARE(entry.box4, box4);
        QCOMPARE(entry.boxes, cardBoxes);
        QCOMPARE(entry.added, document.added());
        // Needed beside the comparison above, which two empty texts would also pass.
        QVERIFY(!entry.added.isEmpty());
        QCOMPARE(entry.caption1, line1);
        QCOMPARE(entry.caption2, line2);

        // Opened again, the entry makes the same square in a fresh document.
        AmuletDocument reopened;
        QVERIFY(reopened.load(entry).ok());
        QVERIFY(reopened.showsSquareOf(entry));
        // The round trip covers every compared field, including a customised box 4 and, under a
        // title of one's own, the partner.
        QCOMPARE(reopened.entry(), entry);
    }

    // A personal entry keeps no partner, even when one was typed.
    void personalEntryLeavesThePartnerOut()
    {
        AmuletDocument document;
        document.setPartner(Ben);
        calculate(document, false);
        const BookEntry entry = document.entry();
        QVERIFY(!entry.composite);
        QVERIFY(entry.partnerName.isEmpty());
        QVERIFY(entry.partnerDay.isEmpty());
    }

    void reopenedEntryIsCheckedAgainstTheKeptSquare_data()
    {
        QTest::addColumn<Tamper>("tamper");
        // Index 5 is the sixth box, which holds 5 in Anna's square, so 1 is sure to differ.
        QTest::newRow("a kept box differs")
            << Tamper([](BookEntry &e) { e.boxes[5] = QStringLiteral("1"); });
        QTest::newRow("\"Added\" differs")
            << Tamper([](BookEntry &e) { e.added = QStringLiteral("0"); });
        QTest::newRow("inputs no longer make a square")
            << Tamper([](BookEntry &e) { e.day = QString(); });
    }

    void reopenedEntryIsCheckedAgainstTheKeptSquare()
    {
        QFETCH(Tamper, tamper);
        AmuletDocument document;
        calculate(document, false);
        BookEntry entry = document.entry();
        tamper(entry);
        AmuletDocument reopened;
        // The result is left unchecked on purpose: without a day no square can be made, while the
        // other two rows leave the inputs intact and differ only in what was kept. In all three
        // the entry must not pass as the square on show.
        reopened.load(entry);
        QVERIFY(!reopened.showsSquareOf(entry));
    }

    // The window binds to these: a change is told once, what did not change
    // is not told at all.
    void changesAreSignalled()
    {
        AmuletDocument document;
        QSignalSpy inputs(&document, &AmuletDocument::inputChanged);
        QSignalSpy titles(&document, &AmuletDocument::titleChanged);
        QSignalSpy squares(&document, &AmuletDocument::squareChanged);
        QSignalSpy modes(&document, &AmuletDocument::modeChosen);
        QSignalSpy changes(&document, &AmuletDocument::changed);

        document.setInput(AmuletDocument::Input::Name, QStringLiteral("Anna"));
        // The same text again: neither inputChanged nor changed may be sent a second time.
        document.setInput(AmuletDocument::Input::Name, QStringLiteral("Anna"));
        QCOMPARE(inputs.count(), 1);
        QCOMPARE(inputs.at(0).at(0).value<AmuletDocument::Input>(), AmuletDocument::Input::Name);
        QCOMPARE(changes.count(), 1);

        document.chooseMode(true);
        QCOMPARE(titles.count(), 1);
        QCOMPARE(modes.count(), 1);
        QCOMPARE(modes.at(0).at(0).toBool(), true);
        // chooseMode() has already put this title up, so setting it again is no change.
        document.setTitle(AmuletDocument::compositeTitle());
        QCOMPARE(titles.count(), 1);

        // Back to personal, because Calculate under the composite title would stop at the missing
        // partner name.
        document.chooseMode(false);
        document.setPerson(Anna);
        QCOMPARE(squares.count(), 0);
        QVERIFY(document.calculate().ok());
        QCOMPARE(squares.count(), 1);
    }
};

// Runs on a QCoreApplication, without a display, so nothing in this test may need widgets or other
// GUI parts.
QTEST_GUILESS_MAIN(AmuletDocumentTest)
#include "AmuletDocumentTest.moc"
