/*
 * Holds the typed details of a person and a partner, the title and the texts of one square, and
 * knows whether that square still stands for those details. The setters store a value and then
 * signal it; calculate, insert and load get a square from the amuletta functions and write it
 * through showSquare. A successful calculate also records the title and details it used, and
 * isCurrent compares that record with the present state. Printing, retitling and loading rest on
 * this comparison, so any path that changes the title or a detail decides whether the square goes
 * stale. card and entry read the state out again for display and for the book.
 */
#include "AmuletDocument.h"

#include <QDateTime>

#include <string>

AmuletDocument::AmuletDocument(QObject *parent) : QObject(parent) {}

QString AmuletDocument::compositeTitle()
{
    return tr("Composite Yantra");
}

QString AmuletDocument::personalTitle()
{
    return tr("Personal Yantra");
}

QString AmuletDocument::notCalculatedMessage()
{
    return tr("Please enter all information, and press Calculate");
}

QString AmuletDocument::detailsChangedMessage()
{
    return tr("The details have changed since the square was made. Please press Calculate.");
}

// An unchanged text emits nothing, so a field that writes the value back on inputChanged does not
// start a loop. The value is stored before the signals, so a slot that reads the document sees the
// new one.
void AmuletDocument::setInput(Input which, const QString &text)
{
    QString &held = m_inputs[std::size_t(which)];
    if (held == text)
        return;
    held = text;
    emit inputChanged(which, text);
    emit changed();
}

AmuletDocument::Person AmuletDocument::person() const
{
    return {input(Input::Name), input(Input::Day), input(Input::Month), input(Input::Year)};
}

AmuletDocument::Person AmuletDocument::partner() const
{
    return {input(Input::PartnerName), input(Input::PartnerDay), input(Input::PartnerMonth),
            input(Input::PartnerYear)};
}

// Each changed field signals on its own, so listeners can briefly see a mix of the old and the new
// person.
void AmuletDocument::setPerson(const Person &person)
{
    setInput(Input::Name, person.name);
    setInput(Input::Day, person.day);
    setInput(Input::Month, person.month);
    setInput(Input::Year, person.year);
}

void AmuletDocument::setPartner(const Person &partner)
{
    setInput(Input::PartnerName, partner.name);
    setInput(Input::PartnerDay, partner.day);
    setInput(Input::PartnerMonth, partner.month);
    setInput(Input::PartnerYear, partner.year);
}

void AmuletDocument::setTitle(const QString &title)
{
    if (m_title == title)
        return;
    m_title = title;
    emit titleChanged(title);
    emit changed();
}

// The title is set first, so slots of modeChosen already read the new mode. modeChosen and changed
// are emitted even when the title was the same.
void AmuletDocument::chooseMode(bool composite)
{
    setTitle(composite ? compositeTitle() : personalTitle());
    emit modeChosen(composite);
    emit changed();
}

// All or nothing: one box that does not convert, such as an empty one, leaves no values at all.
std::optional<amuletta::BoxValues> AmuletDocument::boxValues() const
{
    amuletta::BoxValues values{};
    try {
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = amuletta::TextToNumber(m_boxes[i].toStdString());
    } catch (const amuletta::ConversionError &) {
        return std::nullopt;
    }
    return values;
}

AmuletDocument::Source AmuletDocument::sourceNow(Pass pass) const
{
    Source source;
    source.title = m_title;
    source.pass = pass;
    source.person = person();
    // The partner is recorded only for a composite square, so editing the partner's fields does
    // not make a personal square stale.
    if (pass == Pass::Composite)
        source.partner = partner();
    return source;
}

// The composite title stands only over a square the composite pass made; a
// composite square keeps standing under a title of the user's own.
bool AmuletDocument::isCurrent() const
{
    // The snapshot is compared using the pass that made the square, not the mode now chosen. The
    // last condition matters when a calculation under the composite title came back as a personal
    // one: title and details then match, yet the square is not current.
    return m_source && *m_source == sourceNow(m_source->pass) &&
           (m_source->pass == Pass::Composite || !isComposite());
}

QString AmuletDocument::printRefusal() const
{
    // An empty text means that printing may go ahead.
    if (isCurrent())
        return {};
    return m_source ? detailsChangedMessage() : notCalculatedMessage();
}

// The customised box 4 is replaced along with the boxes, so entry never saves one that belongs to
// an earlier square. The signals wait until all parts are written. m_source is left to the
// callers.
void AmuletDocument::showSquare(const amuletta::SquareTexts &square, const QString &customisedBox4)
{
    for (std::size_t i = 0; i < m_boxes.size(); ++i)
        m_boxes[i] = QString::fromStdString(square.boxes[i]);
    m_added = QString::fromStdString(square.added);
    m_customisedBox4 = customisedBox4;
    emit squareChanged();
    emit changed();
}

amuletta::SquareTexts AmuletDocument::shownSquare() const
{
    amuletta::SquareTexts square;
    for (std::size_t i = 0; i < m_boxes.size(); ++i)
        square.boxes[i] = m_boxes[i].toStdString();
    square.added = m_added.toStdString();
    return square;
}

// The partner's texts are passed on in either mode; the composite flag, taken from the title,
// tells the check which mode is meant.
amuletta::AmuletCheck AmuletDocument::calculate()
{
    amuletta::AmuletInputs typed;
    const Person one = person();
    const Person two = partner();
    typed.name = one.name.toStdString();
    typed.day = one.day.toStdString();
    typed.month = one.month.toStdString();
    typed.year = one.year.toStdString();
    typed.partnerName = two.name.toStdString();
    typed.partnerDay = two.day.toStdString();
    typed.partnerMonth = two.month.toStdString();
    typed.partnerYear = two.year.toStdString();
    typed.composite = isComposite();

    const amuletta::AmuletCheck check = amuletta::CheckAmulet(typed);
    // Without a yantra nothing is written: the earlier square and its source stay, and the caller
    // learns the reason from the returned check.
    if (check.yantra) {
        m_dateRoot = check.yantra->dateRoot;
        m_joinedDate = QString::fromStdString(check.yantra->joinedDate);
        // Recorded before showSquare emits, so a slot that asks isCurrent judges the new square.
        // The pass comes from the check's result, not from the title.
        m_source = sourceNow(check.composite ? Pass::Composite : Pass::Personal);
        showSquare(check.yantra->square);
    }
    return check;
}

// A square that stood for the inputs still does under its new title, but the
// composite title fits only a square the composite pass made: it would print
// the partner's name under one person's square.
void AmuletDocument::retitle(const QString &title)
{
    // Must be read before the title changes, because the title is part of the comparison.
    const bool wasCurrent = isCurrent();
    setTitle(title);
    // wasCurrent implies that a source exists. Carrying the new title into it keeps the square
    // current; when that is refused, the titles differ and the square is stale.
    if (wasCurrent && (!isComposite() || m_source->pass == Pass::Composite))
        m_source->title = title;
    // Emitted again because the signals of setTitle went out while the source still held the old
    // title.
    emit changed();
}

// Retitling comes first, so squareChanged reaches listeners with the title and source already
// settled. Index 3 is box 4.
void AmuletDocument::showCustomisedSquare(const QString &title, const amuletta::SquareTexts &square)
{
    retitle(title);
    showSquare(square, QString::fromStdString(square.boxes[3]));
}

amuletta::AmuletCheck AmuletDocument::insert(const QString &title, const QString &box4)
{
    amuletta::AmuletCheck check;
    if (box4.isEmpty()) {
        check.problem = amuletta::InputProblem::NoBox4;
        return check;
    }
    // The whole square is converted before anything is written.
    amuletta::SquareTexts square;
    // Boxes 1 to 3 are taken as shown and only box 4 is new: with "20" there, box 6 becomes 22 and
    // box 9 becomes 21. If a text fails to convert, the title and square stay as they were.
    try {
        square = amuletta::RefillSquare({m_boxes[0].toStdString(), m_boxes[1].toStdString(),
                                         m_boxes[2].toStdString(), box4.toStdString()},
                                        amuletta::Step::Personal);
    } catch (const amuletta::ConversionError &error) {
        check.problem = amuletta::InputProblem::NotAnInteger;
        check.problemText = error.text();
        return check;
    }
    showCustomisedSquare(title, square);
    return check;
}

amuletta::AmuletCheck AmuletDocument::load(const BookEntry &entry)
{
    m_clientId = entry.clientId;
    // The mode has to be set before calculate, which reads it from the title. For a personal entry
    // the partner's fields keep what they held.
    chooseMode(entry.composite);
    setPerson({entry.name, entry.day, entry.month, entry.year});
    if (entry.composite)
        setPartner({entry.partnerName, entry.partnerDay, entry.partnerMonth, entry.partnerYear});
    const amuletta::AmuletCheck check = calculate();
    // Insert when the customisation dialog made the square; a title the
    // dialog set over a square Calculate made later is set over the same
    // square. A box 4 that no longer converts ends the opening.
    if (isCurrent() && !entry.box4.isEmpty()) {
        // A conversion error is not caught here, unlike in insert: it passes to the caller, with
        // the details and the calculated square already in place.
        showCustomisedSquare(entry.title, amuletta::RefillSquare(
                                              {m_boxes[0].toStdString(), m_boxes[1].toStdString(),
                                               m_boxes[2].toStdString(), entry.box4.toStdString()},
                                              amuletta::Step::Personal));
    } else if (isCurrent() && m_title != entry.title) {
        // Shows the same texts again, which also records their box 4 as the customised one.
        showCustomisedSquare(entry.title, shownSquare());
    }
    return check;
}

bool AmuletDocument::showsSquareOf(const BookEntry &entry) const
{
    // Boxes are compared as texts, so "07" and "7" differ. The entry's title plays no part.
    return isCurrent() && QStringList(m_boxes.begin(), m_boxes.end()) == entry.boxes &&
           m_added == entry.added;
}

CardTexts AmuletDocument::card() const
{
    return makeCardTexts(m_boxes, input(Input::Name), input(Input::PartnerName), m_title,
                         isComposite());
}

BookEntry AmuletDocument::entry() const
{
    BookEntry entry;
    entry.clientId = m_clientId;
    const Person one = person();
    entry.name = one.name;
    entry.day = one.day;
    entry.month = one.month;
    entry.year = one.year;
    // Follows the pass that made the square and not the title, so a composite under a title of the
    // user's own still saves its partner.
    entry.composite = isSquareFromCompositePass();
    if (entry.composite) {
        const Person two = partner();
        entry.partnerName = two.name;
        entry.partnerDay = two.day;
        entry.partnerMonth = two.month;
        entry.partnerYear = two.year;
    }
    entry.title = m_title;
    entry.box4 = m_customisedBox4;
    // Boxes and captions come from the card, so the book keeps the same texts that the card shows.
    const CardTexts printed = card();
    entry.boxes = QStringList(printed.boxes.begin(), printed.boxes.end());
    entry.added = m_added;
    entry.caption1 = printed.line1;
    entry.caption2 = printed.line2;
    return entry;
}
