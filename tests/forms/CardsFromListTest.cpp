#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

#include "ClientBook.h"
#include "PdfProbe.h"
#include "PrintCardsDialog.h"
#include "ProgramTest.h"

namespace {

// A list of the batch's columns: good rows, and rows the window refuses.
const QByteArray MixedList = "name,date,partner,partner_date,box4,title\n"
                             "Anna,12/5/1975,,,,\n"
                             ",1/1/1980,,,,\n"
                             "Ben,31/4/1975,,,,\n"
                             "Chitra,3/11/1980,Dev,1/1/1982,,\n"
                             "Esha,20/2/1990,,,7,Für dich\n";
// With no columns beyond name and date, and both rows valid, the list raises no question.
const QByteArray GoodList = "name,date\n"
                            "Anna,12/5/1975\n"
                            "Farid,1/1/2001\n";

// Pages drawn nowhere: the printer a test chooses.
class NoPrinter : public PrintTarget {
public:
    void printPage(const PageDrawing &) override {}
    // Calls the drawing until it returns false, as a real printer would, so the code that draws
    // the pages does run. The painter needs some surface to be active, and a tiny image is enough
    // since nobody looks at it.
    void printPages(const PagesDrawing &drawing) override
    {
        QImage scratch(10, 10, QImage::Format_RGB32);
        QPainter painter(&scratch);
        while (drawing(painter, 1, 1)) {
        }
    }
    QString destinationName() const override { return QStringLiteral("Shop printer"); }
};

} // namespace

class CardsFromListTest : public ProgramTest {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_folder;

    // Gives an empty name when the file can't be opened or is written short. The QFile closes on
    // return, so the contents are on disk before the caller opens the list.
    QString listFile(const QByteArray &contents)
    {
        const QString fileName = m_folder->filePath(QStringLiteral("clients.csv"));
        QFile file(fileName);
        if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
            return {};
        return fileName;
    }

    void openList(const QString &fileName)
    {
        // The name is captured by value because the window keeps the function after this method
        // has returned.
        Form1->setListDialog([fileName](const QString &) { return fileName; });
        Form1->CardsFromList1->trigger();
    }

    // What the main window says when Calculate meets these details.
    QString windowMessage(const Person &person)
    {
        typePerson(person);
        Form1->Button1Click();
        // Taking the boxes also empties the collection, so later counts start from zero.
        const QStringList said = boxes().take();
        if (said.size() != 1)
            return said.join(QLatin1Char('|'));
        // Cuts the text up to the first ": " and keeps later ones: "A: b: c" becomes "b: c". With
        // no box at all the join above gives an empty string, which the caller checks for.
        return said.first().section(QStringLiteral(": "), 1);
    }

    static QStringList keptNames()
    {
        QStringList names;
        for (const BookEntry &entry : ClientBook(ClientBook::defaultFileName()).entries())
            names << entry.name;
        // Sorted, so that comparisons don't depend on the order in which the book lists its
        // entries.
        names.sort();
        return names;
    }

private slots:
    void init()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
        openWindows();
    }

    void cleanup()
    {
        // The windows go before the folder, while the list and PDF files they were given still
        // exist.
        closeWindows();
        m_folder.reset();
    }

    // The refused rows are named with the window's own messages; going on
    // takes the other rows' cards to the dialog, stopping takes none.
    void refusedRowsAreShownBeforeGoingOn_data()
    {
        QTest::addColumn<bool>("goOn");
        QTest::newRow("go on with the good rows") << true;
        QTest::newRow("stop") << false;
    }

    void refusedRowsAreShownBeforeGoingOn()
    {
        QFETCH(bool, goOn);
        const QString noName = windowMessage({QString(), "1", "1", "1980"});
        const QString noSuchDay = windowMessage({QStringLiteral("Ben"), "31", "4", "1975"});
        // Two equal or empty messages would let the row checks below pass without telling the
        // reasons apart.
        QVERIFY(!noName.isEmpty() && !noSuchDay.isEmpty() && noName != noSuchDay);

        QString asked;
        // `asked` is captured by reference, so the box has to come up while this function is still
        // running.
        boxes().setInspector([&asked, goOn](QMessageBox &box) {
            asked = box.text();
            if (!goOn)
                return;
            for (QAbstractButton *button : box.buttons()) {
                // A style or translation may put a mnemonic "&" in the caption. The text is a
                // copy, so removing it leaves the button as it was.
                if (button->text().remove(QLatin1Char('&')) == QStringLiteral("Go on"))
                    button->click();
            }
        });
        openList(listFile(MixedList));
        QCOMPARE(boxes().take().size(), 1);
        // Rows are counted as lines of the file, with the header as row 1: the nameless line is
        // row 3 and 31 April is row 4.
        QVERIFY2(asked.contains(QStringLiteral("Row 3: ") + noName), qPrintable(asked));
        QVERIFY2(asked.contains(QStringLiteral("Row 4: ") + noSuchDay), qPrintable(asked));
        QVERIFY2(!asked.contains(QStringLiteral("Row 2:")) && !asked.contains("Row 5:") &&
                     !asked.contains("Row 6:"),
                 qPrintable(asked));

        PrintCardsDialog *dialog = Form1->printCardsDialog();
        QCOMPARE(dialog != nullptr, goOn);
        if (goOn) {
            // Six lines less the header and the two refused rows leave Anna, Chitra and Esha.
            QCOMPARE(dialog->cardCount(), 3);
            QVERIFY(dialog->isVisible());
        }
        // Opening the dialog stores nothing; cards enter the book when they go out.
        QCOMPARE(keptNames(), QStringList());
    }

    void cardsThatGoOutAreKept_data()
    {
        QTest::addColumn<bool>("print");
        QTest::newRow("saved as PDF") << false;
        QTest::newRow("printed") << true;
    }

    // Every card of the list that went out is in the client book, as Print
    // keeps a square: its details, where it went, and how.
    void cardsThatGoOutAreKept()
    {
        QFETCH(bool, print);
        openList(listFile(GoodList));
        QCOMPARE(boxes().take(), QStringList());
        PrintCardsDialog *dialog = Form1->printCardsDialog();
        QVERIFY(dialog);
        QCOMPARE(keptNames(), QStringList());

        const QString saved = m_folder->filePath(QStringLiteral("cards.pdf"));
        if (print) {
            dialog->setPrinterDialog([](const PrintCardsDialog::PrinterChoice &) {
                return std::optional(PrintCardsDialog::PrinterChoice{QStringLiteral("Shop"), 1});
            });
            dialog->setPrinterTarget([](const PrintCardsDialog::PrinterChoice &) {
                return std::make_unique<NoPrinter>();
            });
            dialog->printButton->click();
        } else {
            dialog->setPdfDialog([saved](const QString &) { return saved; });
            dialog->pdfButton->click();
            // Farid is in the last row, so finding him shows that the PDF goes past the first
            // card.
            QVERIFY(PdfProbe(saved).text().contains(QStringLiteral("Farid")));
        }
        QCOMPARE(boxes().take(), QStringList());

        const QList<BookEntry> kept = ClientBook(ClientBook::defaultFileName()).entries();
        QCOMPARE(keptNames(), (QStringList{QStringLiteral("Anna"), QStringLiteral("Farid")}));
        for (const BookEntry &entry : kept) {
            QCOMPARE(entry.output, print ? BookEntry::Output::Printed : BookEntry::Output::Saved);
            // The book gets the name the print target reports, "Shop printer", and not the "Shop"
            // of the printer choice.
            QCOMPARE(entry.destination, print ? QStringLiteral("Shop printer") : saved);
            QCOMPARE(entry.boxes.size(), 16);
        }
        // The check of the names has already ended the test if Anna is missing, so the search
        // doesn't give `end()` here.
        const auto anna = std::find_if(kept.begin(), kept.end(), [](const BookEntry &entry) {
            return entry.name == QStringLiteral("Anna");
        });
        QCOMPARE(anna->day, QStringLiteral("12"));
        QCOMPARE(anna->year, QStringLiteral("1975"));
    }

    // A file that is no list of cards ends in the error box, and nothing opens.
    void aListWithoutItsColumnsIsRefused()
    {
        // Neither header is a known column, though the row beneath would be valid under name and
        // date.
        openList(listFile("client,born\nAnna,12/5/1975\n"));
        QCOMPARE(boxes().take(QStringLiteral("ErrorBox")).size(), 1);
        QVERIFY(!Form1->printCardsDialog());
    }
};

QTEST_MAIN(CardsFromListTest)
#include "CardsFromListTest.moc"
