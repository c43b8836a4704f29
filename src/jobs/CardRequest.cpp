#include "CardRequest.h"

#include <QCoreApplication>

#include <algorithm>

#include "AmuletDocument.h"
#include "AsciiDigits.h"
#include "InputProblemText.h"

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
    if (request.name.size() > AmuletDocument::MaximumNameLength) {
        made.refusal =
            text(QT_TRANSLATE_NOOP("CardRequest", "The name may have at most %1 characters."))
                .arg(AmuletDocument::MaximumNameLength);
        return made;
    }
    if (request.partner.size() > AmuletDocument::MaximumNameLength) {
        made.refusal = text(QT_TRANSLATE_NOOP("CardRequest",
                                              "The partner's name may have at most %1 characters."))
                           .arg(AmuletDocument::MaximumNameLength);
        return made;
    }

    // Digits of any script are read as the window's boxes take them.
    const QString date = asciiDigits(request.date);
    const QString partnerDate = asciiDigits(request.partnerDate);
    const std::optional<QString> box4 =
        request.box4 ? std::optional(asciiDigits(*request.box4)) : std::nullopt;

    // The amulet as the window would hold it: the mode the request asks for,
    // its inputs, then Calculate.
    AmuletDocument document;
    document.chooseMode(request.composite());
    const DatePieces person = splitDate(date);
    document.setPerson({request.name, person.day, person.month, person.year});
    const DatePieces partner = splitDate(partnerDate);
    document.setPartner({request.partner, partner.day, partner.month, partner.year});
    const amuletta::AmuletCheck check = document.calculate();
    if (!check.ok()) {
        made.refusal = refusalOf(check, date, partnerDate);
        return made;
    }
    // The dialog's box takes no longer number; it comes to box 4 only after
    // everything before it was right.
    if (box4 && box4->size() > AmuletDocument::MaximumBox4Length) {
        made.refusal =
            text(QT_TRANSLATE_NOOP("CardRequest",
                                   "The number for box 4 may have at most %1 characters."))
                .arg(AmuletDocument::MaximumBox4Length);
        return made;
    }
    // Insert as the customisation dialog does it; a title of one's own
    // without box 4 is set over the square Calculate made.
    const QString title = request.title.value_or(document.title());
    if (box4) {
        const amuletta::AmuletCheck inserted = document.insert(title, *box4);
        if (!inserted.ok()) {
            made.refusal = inputProblemText(inserted);
            return made;
        }
    } else {
        document.retitle(title);
    }
    // As in the window, the title is the mode, and the composite title fits
    // only a square the composite pass made: the window would not print it.
    if (!document.isCurrent()) {
        made.refusal = AmuletDocument::notCalculatedMessage();
        return made;
    }
    made.title = document.title();
    made.card = document.card();
    made.entry = document.entry();
    return made;
}
