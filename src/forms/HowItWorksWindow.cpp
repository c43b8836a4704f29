/*
 * Explains the square held by the main window's document: the arithmetic behind its boxes as HTML,
 * and a list of groups of four boxes with their sums. refresh() fills the window, when it is shown
 * and, through a timer, after the document changes while it is visible. It decides whether the
 * square is current and passes that to showSteps(), while showGroups() needs just the box values.
 * Selecting a group leads to showSelectedGroup(), which marks its boxes on the main window's
 * square; hiding the window takes the marks off.
 */
#include "HowItWorksWindow.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QStringList>
#include <QVBoxLayout>

#include <optional>
#include <string>

#include "AmuletDocument.h"
#include "Fonts.h"
#include "FormBehaviour.h"
#include "LanguageDigits.h"
#include "Yantra.h"
#include "YantraGroups.h"
#include "YantraSteps.h"

namespace {

using amuletta::BoxValues;

// Names of the kinds of group, in the order of amuletta::GroupKind.
const char *const KindNames[] = {
    QT_TRANSLATE_NOOP("HowItWorksWindow", "Row"),
    QT_TRANSLATE_NOOP("HowItWorksWindow", "Column"),
    QT_TRANSLATE_NOOP("HowItWorksWindow", "Diagonal"),
    QT_TRANSLATE_NOOP("HowItWorksWindow", "Corner quarter"),
    QT_TRANSLATE_NOOP("HowItWorksWindow", "Centre block"),
    QT_TRANSLATE_NOOP("HowItWorksWindow", "The four corners"),
    QT_TRANSLATE_NOOP("HowItWorksWindow", "Broken diagonal"),
    QT_TRANSLATE_NOOP("HowItWorksWindow", "Edge block"),
    QT_TRANSLATE_NOOP("HowItWorksWindow", "Wrapped block"),
    QT_TRANSLATE_NOOP("HowItWorksWindow", "Spaced block"),
    QT_TRANSLATE_NOOP("HowItWorksWindow", "Split pairs"),
    QT_TRANSLATE_NOOP("HowItWorksWindow", "Half columns"),
    QT_TRANSLATE_NOOP("HowItWorksWindow", "Scattered group"),
};
// groupName() indexes this table with the group's kind and makes no range check, so a name has to
// exist for each kind up to Scattered. This compares the lengths, not the order: two names swapped
// would still compile.
static_assert(std::size(KindNames) == std::size_t(amuletta::GroupKind::Scattered) + 1);

// Texts of this window outside its member functions.
QString text(const char *source)
{
    return QCoreApplication::translate("HowItWorksWindow", source);
}

QString number(int64_t value)
{
    return QString::number(value);
}

// A term of a sum: a negative number in brackets, so "5 + (-2)".
QString term(int64_t value)
{
    return value < 0 ? QStringLiteral("(%1)").arg(value) : number(value);
}

QString sumText(const std::vector<int64_t> &values)
{
    QStringList terms;
    for (const int64_t value : values)
        terms << term(value);
    return terms.join(QStringLiteral(" + "));
}

QString chain(int64_t start, const std::vector<int32_t> &steps)
{
    QStringList values{number(start)};
    for (const int32_t value : steps)
        values << number(value);
    return values.join(QStringLiteral(" \u2192 "));
}

QString groupName(const amuletta::BoxGroup &group)
{
    const QString kind = text(KindNames[static_cast<std::size_t>(group.kind)]);
    const auto &groups = amuletta::EqualSumGroups();
    // A kind with one group in the whole list goes by its name alone; a kind with several adds the
    // group's own number, as in "Row 2". The count is taken from EqualSumGroups(), so the names
    // follow the list without a second table.
    const bool alone = std::count_if(groups.begin(), groups.end(), [&](const auto &other) {
                           return other.kind == group.kind;
                       }) == 1;
    return alone ? kind
                 : QCoreApplication::translate("HowItWorksWindow", "%1 %2")
                       .arg(kind)
                       .arg(group.number);
}

QString boxList(const std::array<int, 4> &boxes)
{
    return QCoreApplication::translate("HowItWorksWindow", "boxes %1, %2, %3 and %4")
        .arg(boxes[0])
        .arg(boxes[1])
        .arg(boxes[2])
        .arg(boxes[3]);
}

// The texts' numbers in the digits the square is shown in; the markup
// around them keeps its own ("<h3>").
QString paragraph(const QString &text)
{
    return QStringLiteral("<p>") + shownDigits(text).toHtmlEscaped() + QStringLiteral("</p>");
}

QString heading(const QString &text)
{
    // A person's typed name reaches this heading. Escaping shows a "<" or "&" in it as typed
    // instead of reading it as markup; the tags go on last, since they would be escaped too.
    return QStringLiteral("<h3>") + shownDigits(text).toHtmlEscaped() + QStringLiteral("</h3>");
}

struct TypedPerson {
    QString name;
    std::string day, month, year;
    explicit TypedPerson(const AmuletDocument::Person &typed)
        : name(typed.name), day(typed.day.toStdString()), month(typed.month.toStdString()),
          year(typed.year.toStdString())
    {
    }
    amuletta::BirthDate date() const { return {day, month, year}; }
};

// The date root's steps for one person, as paragraphs.
QString rootSteps(const TypedPerson &person, const amuletta::DateRootSteps &steps)
{
    const amuletta::YearParts year = amuletta::SplitYear(person.year);
    QString html = paragraph(
        QCoreApplication::translate(
            "HowItWorksWindow",
            "The day %1, the month %2, the year %3 and the century %4, written one after the "
            "other, give %5.")
            .arg(QString::fromStdString(person.day), QString::fromStdString(person.month),
                 QString::fromStdString(std::string(year.inCentury)),
                 QString::fromStdString(std::string(year.century)),
                 QString::fromStdString(steps.joined).trimmed()));
    // The value the nines are taken from: the digit sum when the steps have one, else the joined
    // number itself. Both the chain and the comparison with the root below start from it.
    int64_t reduced = steps.number;
    if (steps.digitSum) {
        html +=
            paragraph(QCoreApplication::translate("HowItWorksWindow", "Its digits add up to %1.")
                          .arg(*steps.digitSum));
        reduced = *steps.digitSum;
    } else {
        html += paragraph(
            QCoreApplication::translate("HowItWorksWindow", "Read as one number it is %1.")
                .arg(steps.number));
    }
    // Three cases. A digit sum of 31 with the reductions 22, 13 and 4 is written out as a chain
    // from 31 to 4. With no reductions listed but a root that differs, the result alone is told.
    // When the value is the root already, such as 4, this paragraph is left out.
    if (!steps.reductions.empty())
        html += paragraph(QCoreApplication::translate(
                              "HowItWorksWindow", "Taking away 9 while the number is above 9: %1.")
                              .arg(chain(reduced, steps.reductions)));
    else if (reduced != steps.root)
        html += paragraph(
            QCoreApplication::translate("HowItWorksWindow",
                                        "Taking away 9 while the number is above 9 leaves %1.")
                .arg(steps.root));
    html += paragraph(
        QCoreApplication::translate("HowItWorksWindow", "The date root is %1.").arg(steps.root));
    return html;
}

} // namespace

HowItWorksWindow::HowItWorksWindow(const MainSquare &main)
    : QWidget(&main.window, Qt::Window), m_main(main.window), m_document(main.document),
      m_highlight(main)
{
    setObjectName(QStringLiteral("howItWorks"));
    // The desktop's size, with the program's families for Latin text.
    setFont(inProgramFamilies(font()));
    setWindowTitle(QCoreApplication::translate("HowItWorksWindow", "How it works"));
    setMinimumWidth(300);
    resize(440, 640);

    m_status = new QLabel(this);
    m_status->setWordWrap(true);
    m_status->setTextFormat(Qt::PlainText);
    m_steps = new QTextBrowser(this);
    m_steps->setAccessibleName(tr("How the square is made"));
    m_groupSummary = new QLabel(this);
    m_groupSummary->setWordWrap(true);
    m_groupSummary->setTextFormat(Qt::PlainText);
    m_groups = new QListWidget(this);
    m_groups->setAccessibleName(tr("Groups of four boxes"));
    m_groups->setSelectionMode(QAbstractItemView::SingleSelection);
    // Long items wrap rather than scroll sideways.
    m_groups->setWordWrap(true);
    m_groups->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_groupSummary->setBuddy(m_groups);
    m_selection = new QLabel(this);
    m_selection->setWordWrap(true);
    m_selection->setTextFormat(Qt::PlainText);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_status);
    layout->addWidget(m_steps, 3);
    layout->addWidget(m_groupSummary);
    layout->addWidget(m_groups, 2);
    layout->addWidget(m_selection);

    // With an interval of 0 the refresh waits until control is back in the event loop, and start()
    // on a running timer restarts it. Several changes made in one go therefore cost one refresh,
    // made after the last of them.
    m_refreshSoon.setSingleShot(true);
    m_refreshSoon.setInterval(0);
    connect(&m_refreshSoon, &QTimer::timeout, this, &HowItWorksWindow::refresh);
    // The document tells of squares, titles, modes and what is typed, which
    // may put the square out of date.
    connect(&m_document, &AmuletDocument::changed, this, [this] {
        // A hidden window needs no refresh: showEvent() makes one when the window is shown again.
        if (isVisible())
            m_refreshSoon.start();
    });
    connect(m_groups, &QListWidget::itemSelectionChanged, this,
            &HowItWorksWindow::showSelectedGroup);
}

void HowItWorksWindow::showBesideMain()
{
    const QScreen *screen = ownersScreen(*this);
    if (!m_placed) {
        m_placed = true;
        // On the side with room for it, narrowed to the room when neither
        // side has enough; over the main window only on a very small screen.
        constexpr int Gap = 8;
        const QRect mainFrame = m_main.frameGeometry();
        const QRect room = screen ? screen->availableGeometry() : QRect();
        // QRect's right() is the last pixel inside, not the one after it. On a screen from 0 to
        // 1919 with the main window from 400 to 1199, the right has 1919 - 1199 - 8 = 712 pixels
        // and the left 400 - 8 - 0 = 392. A width of 440 fits on the right, and the window goes to
        // x = 1199 + 1 + 8 = 1208.
        const int rightRoom = room.right() - mainFrame.right() - Gap;
        const int leftRoom = mainFrame.left() - Gap - room.left();
        // The right wins when the window fits there or when it has at least as much room as the
        // left. With no screen known the room is invalid, and the window goes to the right at its
        // full width.
        const bool right = !room.isValid() || rightRoom >= width() || rightRoom >= leftRoom;
        const int roomThere = right ? rightRoom : leftRoom;
        if (room.isValid() && roomThere < width())
            resize(std::max(roomThere, minimumWidth()), height());
        // The move comes after the resize because the place on the left is counted back from
        // width(), which has to be the narrowed one.
        move(right ? mainFrame.right() + 1 + Gap : mainFrame.left() - Gap - width(),
             mainFrame.top());
    }
    // Wholly on the main window's screen: moved up or in, and shorter or
    // narrower only when the screen is smaller than the window.
    if (!isVisible())
        keepOnScreen(*this, screen);
    show();
    raise();
    activateWindow();
}

void HowItWorksWindow::showEvent(QShowEvent *event)
{
    refresh();
    QWidget::showEvent(event);
}

void HowItWorksWindow::keyPressEvent(QKeyEvent *event)
{
    // The steps and the list leave Esc to the window.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void HowItWorksWindow::hideEvent(QHideEvent *event)
{
    // Leaving the view takes its marks off the square.
    m_groups->clearSelection();
    // When a row was selected, clearSelection() reaches showSelectedGroup() through the list's
    // signal, and that clears the marks. With no row selected there is no signal, so the marks are
    // cleared here as well.
    m_highlight.clear();
    QWidget::hideEvent(event);
}

void HowItWorksWindow::refresh()
{
    // This call does the work a timer still running was started for, so the timer need not fire
    // again.
    m_refreshSoon.stop();
    const bool hasSquare = m_document.boxValues().has_value();
    const bool current = hasSquare && m_document.isCurrent();
    if (!hasSquare)
        m_status->setText(tr("There is no square yet. Type a name and a birth date and press "
                             "Calculate; this window then shows how the square is made."));
    else if (!current)
        m_status->setText(tr("The square on show is out of date: the name, a date, the mode or "
                             "the title changed after it was made. Press Calculate to make it "
                             "again. Until then only its groups are shown."));
    else
        m_status->setText(tr("The square on show, made from the name and dates as they read "
                             "now."));
    // The steps are worked out from the fields as typed now, so they are shown for a current
    // square alone. The groups need just the box values and hold for a square out of date too.
    showSteps(current);
    showGroups();
}

void HowItWorksWindow::showSteps(bool current)
{
    const std::optional<BoxValues> values = m_document.boxValues();
    // Without a current square the note above says why there are no steps.
    m_steps->setVisible(current && values);
    if (!current || !values) {
        m_steps->clear();
        return;
    }
    const BoxValues &boxes = *values;
    QString html;

    const TypedPerson person(m_document.person());
    const TypedPerson partner(m_document.partner());

    // The square is current, so the dates of the pass that made it convert
    // (a composite square keeps its sums after Insert, under any title).
    const amuletta::BaseRowValues own = amuletta::BaseRowOf(person.date());
    // Stays empty for a square of one person, so the partner's date is not converted then. From
    // here on a filled value means a composite square, which is what lets the second branch read
    // *partners.
    std::optional<amuletta::BaseRowValues> partners;
    if (m_document.isSquareFromCompositePass())
        partners = amuletta::BaseRowOf(partner.date());
    const bool composite = partners.has_value();

    if (!composite) {
        html += heading(tr("Date root"));
        html += rootSteps(person, amuletta::DateRootStepsOf(person.date()));
        html += heading(tr("Base row: boxes 1 to 4"));
        html += paragraph(tr("Box 1 is the month (%1), box 2 the day (%2), box 3 the year in "
                             "its century (%3).")
                              .arg(boxes[0])
                              .arg(boxes[1])
                              .arg(boxes[2]));
        // An inserted number is recognised by comparing box 4 with the root worked out again from
        // the date. With a root of 5, a 12 in the box is told as inserted in place of 5, while an
        // inserted 5 reads like the root itself.
        if (boxes[3] == own.root)
            html += paragraph(tr("Box 4 is the date root (%1).").arg(boxes[3]));
        else
            html += paragraph(tr("Box 4 holds %1, a number of your own put in with Insert, in "
                                 "place of the date root %2.")
                                  .arg(boxes[3])
                                  .arg(own.root));
    } else {
        for (const TypedPerson *one : {&person, &partner}) {
            html += heading(tr("Date root of %1").arg(one->name));
            html += rootSteps(*one, amuletta::DateRootStepsOf(one->date()));
        }
        const amuletta::BaseRowValues sum = amuletta::SumOf(own, *partners);
        html += heading(tr("Base row: boxes 1 to 4"));
        html += paragraph(tr("Each box is the sum of both people's values: box 1 the months, "
                             "%1 + %2 = %3; box 2 the days, %4 + %5 = %6; box 3 the years, "
                             "%7 + %8 = %9.")
                              .arg(own.month)
                              .arg(partners->month)
                              .arg(sum.month)
                              .arg(own.day)
                              .arg(partners->day)
                              .arg(sum.day)
                              .arg(own.year)
                              .arg(partners->year)
                              .arg(sum.year));
        // Roots of 7 and 8 make 15 here, which stays above 9. A different value in box 4 is told
        // as an inserted one.
        if (boxes[3] == sum.root)
            html += paragraph(tr("Box 4 is the sum of the date roots, %1 + %2 = %3, not "
                                 "reduced again.")
                                  .arg(own.root)
                                  .arg(partners->root)
                                  .arg(sum.root));
        else
            html += paragraph(tr("Box 4 holds %1, a number of your own put in with Insert, in "
                                 "place of the sum of the date roots %2.")
                                  .arg(boxes[3])
                                  .arg(sum.root));
    }

    // The step is found from the box values themselves, not from the mode or the title, so a
    // square changed by Insert is judged as it stands. No value means that neither step fits, and
    // one sentence takes the place of the list.
    const std::optional<amuletta::Step> offsetStep = amuletta::OffsetStepOf(boxes);
    const std::optional<int> step =
        offsetStep ? std::optional<int>(static_cast<int>(*offsetStep)) : std::nullopt;
    if (step) {
        html += heading(tr("Boxes 5 to 16: offset step %1").arg(*step));
        html += paragraph(tr("Each box is a box of the base row plus or minus a multiple of the "
                             "offset step: 1 for one person, 2 for two, and 1 again after "
                             "Insert."));
        html += QStringLiteral("<ul>");
        for (const amuletta::BoxDerivation &derivation : amuletta::BoxDerivations()) {
            // A multiple of -3 with the step 2 gives -6, written as a minus sign and 6; an offset
            // of 0 is written "+ 0". The number after the equals sign is the box's own value, not
            // one added up here. Box numbers start at 1, hence the - 1 when the array is read.
            const int offset = derivation.stepMultiple * *step;
            const QString signedOffset = offset < 0 ? QStringLiteral("\u2212 %1").arg(-offset)
                                                    : QStringLiteral("+ %1").arg(offset);
            html += QStringLiteral("<li>") +
                    shownDigits(tr("Box %1 = box %2 %3 = %4")
                                    .arg(derivation.box)
                                    .arg(derivation.sourceBox)
                                    .arg(signedOffset)
                                    .arg(boxes[std::size_t(derivation.box - 1)]))
                        .toHtmlEscaped() +
                    QStringLiteral("</li>");
        }
        html += QStringLiteral("</ul>");
    } else {
        html +=
            paragraph(tr("Boxes 5 to 16 do not follow from boxes 1 to 4 with either offset step."));
    }

    const int64_t magic = amuletta::MagicSum(boxes);
    html += heading(tr("Magic sum and \"Added\""));
    html += paragraph(tr("Boxes 1 to 4 add up to %1 = %2, the magic sum.")
                          .arg(sumText({boxes[0], boxes[1], boxes[2], boxes[3]}))
                          .arg(magic));
    // By the rule in this text a magic sum of 109 gives 1, since 109 - 12 * 9 = 1. The number
    // shown is the document's own and is not worked out again here.
    html += paragraph(tr("\"Added\" is the magic sum with 9 taken away while it is above 9: %1.")
                          .arg(m_document.added()));

    QStringList notes;
    const std::vector<int64_t> repeated = amuletta::RepeatedValues(boxes);
    if (!repeated.empty()) {
        QStringList values;
        for (const int64_t value : repeated)
            values << number(value);
        // The count passed to tr() chooses the singular or plural form; the text has no %n, so the
        // count itself is not shown.
        notes << tr("These numbers stand in more than one box: %1.", nullptr, int(repeated.size()))
                     .arg(values.join(QStringLiteral(", ")));
    }
    const std::vector<int> negative = amuletta::NegativeBoxes(boxes);
    if (!negative.empty()) {
        QStringList places;
        for (const int box : negative)
            places << tr("box %1 (%2)").arg(box).arg(boxes[std::size_t(box - 1)]);
        notes << tr("These boxes hold a negative number: %1.", nullptr, int(negative.size()))
                     .arg(places.join(QStringLiteral(", ")));
    }
    if (!notes.isEmpty()) {
        html += heading(tr("Notes"));
        for (const QString &note : notes)
            html += paragraph(note);
    }
    m_steps->setHtml(html);
}

void HowItWorksWindow::showGroups()
{
    // Noted before clear() loses it. The row number is enough to find the same group again, since
    // the list is filled in the order of EqualSumGroups() whatever the square.
    const int selectedRow = m_groups->currentRow();
    // Being current and being selected differ: hideEvent() clears the selection but leaves the
    // current row in place. Without this test a window shown again would mark its last group.
    const bool wasSelected = !m_groups->selectedItems().isEmpty();
    // Emptying and refilling the list could send itemSelectionChanged halfway and change the marks
    // in between. The list stays silent until the method ends, which is why showSelectedGroup() is
    // called directly on both ways out.
    const QSignalBlocker quiet(m_groups);
    m_groups->clear();
    const std::optional<BoxValues> values = m_document.boxValues();
    if (!values) {
        m_groupSummary->setText(QString());
        m_groupSummary->hide();
        m_highlight.clear();
        showSelectedGroup();
        return;
    }
    const BoxValues &boxes = *values;
    const int64_t magic = amuletta::MagicSum(boxes);
    const auto &groups = amuletta::EqualSumGroups();
    const auto sums = amuletta::GroupSums(boxes);
    // If 3 of 50 groups missed the sum, %n below would be 50 - 3 = 47, which also picks the plural
    // form.
    const std::size_t off = amuletta::GroupsOffTheSum(boxes).size();
    if (off == 0)
        m_groupSummary->setText(
            shownDigits(tr("All %1 groups of four boxes below add up to the magic sum %2. "
                           "Select one to mark its boxes on the square.")
                            .arg(groups.size())
                            .arg(magic)));
    else
        m_groupSummary->setText(
            shownDigits(tr("%n of the %1 groups of four boxes below add up to the magic "
                           "sum %2; the others are marked. Select one to mark its boxes "
                           "on the square.",
                           nullptr, int(groups.size() - off))
                            .arg(groups.size())
                            .arg(magic)));
    m_groupSummary->show();
    // showSelectedGroup() takes the row as an index into EqualSumGroups(), so one item is added
    // for each group, in order. Skipping or sorting items here would mark the wrong boxes.
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const amuletta::BoxGroup &group = groups[i];
        std::vector<int64_t> terms;
        for (const int box : group.boxes)
            terms.push_back(boxes[std::size_t(box - 1)]);
        QString text = tr("%1: %2: %3 = %4")
                           .arg(groupName(group), boxList(group.boxes), sumText(terms))
                           .arg(sums[i]);
        if (sums[i] != magic)
            text = tr("%1, not the magic sum").arg(text);
        m_groups->addItem(shownDigits(text));
    }
    if (wasSelected && selectedRow >= 0)
        m_groups->setCurrentRow(selectedRow);
    showSelectedGroup();
}

void HowItWorksWindow::showSelectedGroup()
{
    const QList<QListWidgetItem *> selected = m_groups->selectedItems();
    if (selected.isEmpty()) {
        m_highlight.clear();
        m_selection->setText(tr("Select a group to mark its boxes on the square."));
        return;
    }
    // The group is looked up by its row, not stored in the item. A row can be selected just while
    // showGroups() has filled the list, so the index stays within the groups.
    const amuletta::BoxGroup &group =
        amuletta::EqualSumGroups()[std::size_t(m_groups->row(selected.front()))];
    m_highlight.mark({group.boxes.begin(), group.boxes.end()});
    m_selection->setText(shownDigits(
        tr("Marked on the square: %1, %2.").arg(groupName(group), boxList(group.boxes))));
}
