#include "BookEntries.h"

#include <QCoreApplication>

#include <stdexcept>

#include "Unit1.h"
#include "Unit3.h"
#include "Yantra.h"

BookEntry entryOfPrintedSquare(const TForm1 &main, const TForm3 &sheet, BookEntry::Output output,
                               const QString &destination)
{
    BookEntry entry;
    entry.madeAt = QDateTime::currentDateTimeUtc();
    entry.output = output;
    entry.destination = destination;
    entry.name = main.Edit4->text();
    entry.day = main.Edit1->text();
    entry.month = main.Edit2->text();
    entry.year = main.Edit3->text();
    entry.composite = main.squareIsFromCompositePass();
    if (entry.composite) {
        entry.partnerName = main.Edit9->text();
        entry.partnerDay = main.Edit6->text();
        entry.partnerMonth = main.Edit7->text();
        entry.partnerYear = main.Edit8->text();
    }
    entry.title = main.Label21->text();
    entry.box4 = main.customisedBox4();
    for (const Label *box : sheet.boxes())
        entry.boxes << box->text();
    entry.added = main.Edit5->text();
    entry.caption1 = sheet.Label1->text();
    entry.caption2 = sheet.Label2->text();
    return entry;
}

CardTexts cardOfEntry(const BookEntry &entry, const QString &documentTitle)
{
    CardTexts card;
    for (std::size_t i = 0; i < card.boxes.size() && qsizetype(i) < entry.boxes.size(); ++i)
        card.boxes[i] = entry.boxes.at(qsizetype(i));
    card.line1 = entry.caption1;
    card.line2 = entry.caption2;
    card.documentTitle = documentTitle;
    return card;
}

void restoreEntry(TForm1 &main, const BookEntry &entry)
{
    if (entry.composite)
        main.Composite1Click();
    else
        main.PersonalYantra1Click();
    main.Edit4->setText(entry.name);
    main.Edit1->setText(entry.day);
    main.Edit2->setText(entry.month);
    main.Edit3->setText(entry.year);
    if (entry.composite) {
        main.Edit9->setText(entry.partnerName);
        main.Edit6->setText(entry.partnerDay);
        main.Edit7->setText(entry.partnerMonth);
        main.Edit8->setText(entry.partnerYear);
    }
    main.Button1Click();

    const auto shownSquare = [&] {
        amuletta::SquareTexts square;
        const auto boxes = main.boxes();
        for (std::size_t i = 0; i < boxes.size(); ++i)
            square.boxes[i] = boxes[i]->text().toStdString();
        square.added = main.Edit5->text().toStdString();
        return square;
    };
    // Insert, as the customisation dialog does it, when the dialog made the
    // square; a title the dialog set over a square Calculate made later is
    // set over the same square.
    if (main.squareIsCurrent() && !entry.box4.isEmpty()) {
        const auto boxes = main.boxes();
        const std::string box1 = boxes[0]->text().toStdString();
        const std::string box2 = boxes[1]->text().toStdString();
        const std::string box3 = boxes[2]->text().toStdString();
        const std::string box4 = entry.box4.toStdString();
        main.showCustomisedSquare(entry.title, amuletta::RefillSquare({box1, box2, box3, box4},
                                                                      amuletta::Step::Personal));
    } else if (main.squareIsCurrent() && main.Label21->text() != entry.title) {
        main.showCustomisedSquare(entry.title, shownSquare());
    }

    QStringList shown;
    for (const Label *box : main.boxes())
        shown << box->text();
    if (!main.squareIsCurrent() || shown != entry.boxes || main.Edit5->text() != entry.added)
        throw std::runtime_error(
            QCoreApplication::translate("ClientsWindow",
                                        "The square of this entry could not be made again from "
                                        "its inputs: the window shows what they make now")
                .toStdString());
}
