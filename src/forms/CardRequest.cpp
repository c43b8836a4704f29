#include "CardRequest.h"

#include <QCoreApplication>

#include "AmuletCheck.h"
#include "InputProblemText.h"
#include "Unit1.h"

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

MadeCard makeCard(const CardRequest &request)
{
    amuletta::AmuletInputs inputs;
    inputs.name = request.name.toStdString();
    const DatePieces person = splitDate(request.date);
    inputs.day = person.day.toStdString();
    inputs.month = person.month.toStdString();
    inputs.year = person.year.toStdString();
    inputs.composite = request.composite();
    inputs.partnerName = request.partner.toStdString();
    const DatePieces partner = splitDate(request.partnerDate);
    inputs.partnerDay = partner.day.toStdString();
    inputs.partnerMonth = partner.month.toStdString();
    inputs.partnerYear = partner.year.toStdString();
    if (request.box4)
        inputs.box4 = request.box4->toStdString();

    MadeCard made;
    const amuletta::AmuletCheck check = amuletta::CheckAmulet(inputs);
    if (!check.ok()) {
        made.refusal = inputProblemText(check);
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
