// Seeded random use of the real windows: typing anything into any input, the
// mode switches, Calculate, box 4 with Insert or Cancel, About, Print to a PDF
// file and Save as PDF. After every step the program must still be there and
// the square must be either empty or magic, with "Added" its nine-reduced sum;
// a square that stands for the inputs stands for real dates, and Print and
// Save as PDF write a page for such a square only. A failure names its seed;
// MONKEY_SEED=<n> replays that one sequence alone.

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BoxWatchedTest.h"
#include "PdfPrintTarget.h"
#include "ProgramWindows.h"

namespace {

constexpr int Sequences = 1500;
constexpr int StepsPerSequence = 25;

// Characters that matter to the conversions, and some that do not.
const QString Alphabet = QStringLiteral("0123456789 +-$xX0aFfz.,\t&é");

QString randomText(QRandomGenerator &random, int maxLength)
{
    QString text;
    const int length = random.bounded(maxLength + 1);
    for (int i = 0; i < length; ++i)
        text += Alphabet.at(random.bounded(Alphabet.size()));
    return text;
}

// Empty, or magic in every row, column, diagonal, quadrant, the centre block
// and the corners, with "Added" the nine-reduced sum. Returns what is wrong.
QString squareProblem()
{
    const auto labels = Form1->boxes();
    int empty = 0;
    for (const Label *box : labels)
        empty += box->text().isEmpty();
    if (empty == 16)
        return Form1->Edit5->text().isEmpty() ? QString() : QStringLiteral("Added without square");
    if (empty != 0)
        return QStringLiteral("some boxes empty");

    const QStringList texts = boxTexts();
    if (!isMagicSquare(texts))
        return QStringLiteral("not magic: ") + texts.join(QLatin1Char(' '));
    const int32_t sum =
        static_cast<int32_t>(int64_t{amuletta::TextToNumber(texts[0].toStdString())} +
                             amuletta::TextToNumber(texts[1].toStdString()) +
                             amuletta::TextToNumber(texts[2].toStdString()) +
                             amuletta::TextToNumber(texts[3].toStdString()));
    const QString added = QString::number(amuletta::NineReduce(sum));
    if (Form1->Edit5->text() != added)
        return QStringLiteral("Added is %1, the sum reduces to %2")
            .arg(Form1->Edit5->text(), added);

    if (Form1->squareIsCurrent()) {
        const std::string day = Form1->Edit1->text().toStdString();
        const std::string month = Form1->Edit2->text().toStdString();
        const std::string year = Form1->Edit3->text().toStdString();
        if (amuletta::InvalidDateField({day, month, year}))
            return QStringLiteral("a square stands for a date that does not exist");
    }
    return {};
}

} // namespace

class MonkeyTest : public BoxWatchedTest {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_folder.isValid()); }

    // Answered at once: random use brings up thousands of boxes.
    void init() { armBoxWatcher(0); }
    void cleanup() { checkNoUnexpectedBox(); }

    void randomUseKeepsTheSquareMagic()
    {
        const QByteArray replay = qgetenv("MONKEY_SEED");
        const int first = replay.isEmpty() ? 1 : replay.toInt();
        const int last = replay.isEmpty() ? Sequences : first;
        for (int seed = first; seed <= last; ++seed) {
            openProgram();
            QRandomGenerator random(static_cast<quint32>(seed));
            for (int step = 0; step < StepsPerSequence; ++step) {
                const int action = random.bounded(static_cast<int>(m_actions.size()));
                m_actions[action](random);
                const QString problem = m_problem.isEmpty() ? squareProblem() : m_problem;
                if (!problem.isEmpty() || !Form1->isVisible())
                    QFAIL(qPrintable(QStringLiteral("seed %1, step %2, action %3: %4")
                                         .arg(seed)
                                         .arg(step)
                                         .arg(action)
                                         .arg(problem.isEmpty() ? "main window gone" : problem)));
            }
            destroyWindows();
            // Messages and error boxes are part of random use; that the
            // square stays magic whatever they said is what counts here.
            boxes().take();
        }
    }

private:
    void openProgram()
    {
        m_problem.clear();
        createWindows();
        Form3->setPrintTarget(std::make_unique<PdfPrintTarget>(
            m_folder.filePath(QStringLiteral("page.pdf")),
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(5, 5, 5, 5))));
        Form1->setSaveDialog(
            [this](const QString &) { return m_folder.filePath(QStringLiteral("saved.pdf")); });
        Form1->show();
    }

    static QString randomYear(QRandomGenerator &random)
    {
        return random.bounded(2) ? QString::number(random.bounded(0, 100))
                                 : QString::number(random.bounded(1890, 2110));
    }

    static void typeInto(QLineEdit *edit, QRandomGenerator &random, int maxLength)
    {
        if (random.bounded(3) == 0)
            edit->clear();
        for (const QChar c : randomText(random, maxLength)) {
            if (c.unicode() < 128)
                QTest::keyClick(edit, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c),
                                    Qt::NoModifier);
        }
    }

    QTemporaryDir m_folder;
    QString m_problem;
    const std::vector<std::function<void(QRandomGenerator &)>> m_actions{
        [](QRandomGenerator &r) { typeInto(Form1->Edit4, r, 3); },
        [](QRandomGenerator &r) { typeInto(Form1->Edit1, r, 2); },
        [](QRandomGenerator &r) { typeInto(Form1->Edit2, r, 2); },
        [](QRandomGenerator &r) { typeInto(Form1->Edit3, r, 4); },
        [](QRandomGenerator &r) { typeInto(Form1->Edit9, r, 3); },
        [](QRandomGenerator &r) { typeInto(Form1->Edit6, r, 2); },
        [](QRandomGenerator &r) { typeInto(Form1->Edit7, r, 2); },
        [](QRandomGenerator &r) { typeInto(Form1->Edit8, r, 4); },
        // Plain dates, some of them not real, so that squares actually
        // appear often.
        [](QRandomGenerator &r) {
            Form1->Edit1->setText(QString::number(r.bounded(1, 32)));
            Form1->Edit2->setText(QString::number(r.bounded(1, 13)));
            Form1->Edit3->setText(randomYear(r));
        },
        [](QRandomGenerator &r) {
            Form1->Edit6->setText(QString::number(r.bounded(1, 32)));
            Form1->Edit7->setText(QString::number(r.bounded(1, 13)));
            Form1->Edit8->setText(randomYear(r));
        },
        [](QRandomGenerator &) { Form1->Button1->click(); },
        [](QRandomGenerator &) { Form1->Button1->click(); },
        [](QRandomGenerator &) { Form1->PersonalYantra1->trigger(); },
        [](QRandomGenerator &) { Form1->Composite1->trigger(); },
        [](QRandomGenerator &) { QTest::mouseClick(Form1->Label7, Qt::LeftButton); },
        [](QRandomGenerator &r) { typeInto(Form4->Edit1, r, 2); },
        [](QRandomGenerator &r) { typeInto(Form4->Edit2, r, 3); },
        [](QRandomGenerator &) { Form4->Button1->click(); },
        [](QRandomGenerator &) { Form4->Button2->click(); },
        [](QRandomGenerator &) { Form4->close(); },
        [this](QRandomGenerator &) {
            const QString page = m_folder.filePath(QStringLiteral("page.pdf"));
            QFile::remove(page);
            const bool current = Form1->squareIsCurrent();
            Form1->Button3->click();
            if (QFile::exists(page) && !current)
                m_problem = QStringLiteral("printed a square the inputs no longer match");
        },
        [this](QRandomGenerator &) {
            const QString saved = m_folder.filePath(QStringLiteral("saved.pdf"));
            QFile::remove(saved);
            const bool current = Form1->squareIsCurrent();
            Form1->SaveAsPdf1->trigger();
            if (QFile::exists(saved) != current)
                m_problem = QStringLiteral("Save as PDF wrote %1 for a %2 square")
                                .arg(current ? "nothing" : "a file", current ? "current" : "stale");
        },
        [](QRandomGenerator &) { Form1->About1->trigger(); },
        [](QRandomGenerator &) { QTest::mouseClick(Form6->Image1, Qt::LeftButton); },
    };
};

QTEST_MAIN(MonkeyTest)
#include "MonkeyTest.moc"
