#include "CardRequest.h"

#include <QCoreApplication>

#include <algorithm>

#include "AmuletCheck.h"
#include "AsciiDigits.h"
#include "InputProblemText.h"
#include "Unit1.h"
#include "Unit4.h"

DatePieces splitDate(const QString &date)
{
    const qsizetype first = date.indexOf(QLatin1Char('/'));
    if (first < 0)
        return {date, {}, {}};
    const qsizetype second = date.indexOf(QLatin1Char('/'), first + 1);
    if (second < 0)
        return {date.left(first), date.mid(first + 1), {}};
    return {date.left(first), date.mid(first + 1, second - first - 1), date.mid(second + 1)};
}

namespace {

QString text(const char *source)
{
    return QCoreApplication::translate("CardRequest", source);
}

// A date with fewer than two slashes and something else between its
// numbers ("12-5-1975", "12.5.1975") was written in another form: the
// window's message for an empty month or year box would not say so.
bool isOtherDateForm(const QString &date)
{
    if (date.count(QLatin1Char('/')) >= 2)
        return false;
    return std::any_of(date.cbegin(), date.cend(), [](QChar c) {
        return c != QLatin1Char('/') && (c < QLatin1Char('0') || c > QLatin1Char('9'));
    });
}

// The check's problem in words, with the date's form named where the
// window's message would point at an empty box that is not empty at all.
QString refusalOf(const amuletta::AmuletCheck &check, const QString &date,
                  const QString &partnerDate)
{
    using amuletta::InputProblem;
    switch (*check.problem) {
    case InputProblem::NoMonth:
    case InputProblem::NoYear:
        if (isOtherDateForm(date))
            return text(QT_TRANSLATE_NOOP(
                "CardRequest", "Please write the date as day/month/year, for example 12/5/1975."));
        break;
    case InputProblem::NoPartnerMonth:
    case InputProblem::NoPartnerYear:
        if (isOtherDateForm(partnerDate))
            return text(QT_TRANSLATE_NOOP("CardRequest",
                                          "Please write the partner's date as day/month/year, "
                                          "for example 1/1/1980."));
        break;
    default:
        break;
    }
    return inputProblemText(check);
}

} // namespace

MadeCard makeCard(const CardRequest &request)
{
    MadeCard made;
    // The window's boxes hold no more than this.
    if (request.name.size() > TForm1::MaximumNameLength) {
        made.refusal =
            text(QT_TRANSLATE_NOOP("CardRequest", "The name may have at most %1 characters."))
                .arg(TForm1::MaximumNameLength);
        return made;
    }
    if (request.partner.size() > TForm1::MaximumNameLength) {
        made.refusal = text(QT_TRANSLATE_NOOP("CardRequest",
                                              "The partner's name may have at most %1 characters."))
                           .arg(TForm1::MaximumNameLength);
        return made;
    }

    // Digits of any script are read as the window's boxes take them.
    const QString date = asciiDigits(request.date);
    const QString partnerDate = asciiDigits(request.partnerDate);
    const std::optional<QString> box4 =
        request.box4 ? std::optional(asciiDigits(*request.box4)) : std::nullopt;
    // The dialog's box takes no longer number; it comes to box 4 only after
    // everything before it was right.
    const bool box4TooLong = box4 && box4->size() > TForm4::MaximumBox4Length;

    amuletta::AmuletInputs inputs;
    inputs.name = request.name.toStdString();
    const DatePieces person = splitDate(date);
    inputs.day = person.day.toStdString();
    inputs.month = person.month.toStdString();
    inputs.year = person.year.toStdString();
    inputs.composite = request.composite();
    inputs.partnerName = request.partner.toStdString();
    const DatePieces partner = splitDate(partnerDate);
    inputs.partnerDay = partner.day.toStdString();
    inputs.partnerMonth = partner.month.toStdString();
    inputs.partnerYear = partner.year.toStdString();
    if (box4 && !box4TooLong)
        inputs.box4 = box4->toStdString();

    const amuletta::AmuletCheck check = amuletta::CheckAmulet(inputs);
    if (!check.ok()) {
        made.refusal = refusalOf(check, date, partnerDate);
        return made;
    }
    if (box4TooLong) {
        made.refusal =
            text(QT_TRANSLATE_NOOP("CardRequest",
                                   "The number for box 4 may have at most %1 characters."))
                .arg(TForm4::MaximumBox4Length);
        return made;
    }
    made.title = request.title.value_or(check.composite ? TForm1::compositeTitle()
                                                        : TForm1::personalTitle());
    // As in the window, the title is the mode, and the composite title fits
    // only a square the composite pass made: the window would not print it.
    const bool compositeCard = made.title == TForm1::compositeTitle();
    if (compositeCard && !check.composite) {
        made.refusal = TForm1::notCalculatedMessage();
        return made;
    }
    std::array<QString, 16> boxes;
    for (std::size_t i = 0; i < boxes.size(); ++i)
        boxes[i] = QString::fromStdString(check.yantra->square.boxes[i]);
    made.card = makeCardTexts(boxes, request.name, request.partner, made.title, compositeCard);
    return made;
}
