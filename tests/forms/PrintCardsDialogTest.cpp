#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

#include "BoxWatchedTest.h"
#include "CardRequest.h"
#include "PdfPrintTarget.h"
#include "PdfProbe.h"
#include "PrintCardsDialog.h"
#include "ProgramSettings.h"

namespace {

// Each page drawn into a picture at the preview's scale, the origin where a
// printer puts it (the top left of the job page's printable area): what a
// printer of that resolution would be sent.
class PictureTarget : public PrintTarget {
public:
    explicit PictureTarget(qreal scale) : m_scale(scale) {}

    QList<QImage> pages;

    // A single page is a job whose drawing reports at once that nothing follows, so the loop in
    // printPages ends after one picture.
    void printPage(const PageDrawing &drawing) override
    {
        printPages([&](QPainter &painter, qreal scaleX, qreal scaleY) {
            drawing(painter, scaleX, scaleY);
            return false;
        });
    }

    void printPages(const PagesDrawing &drawing) override
    {
        // The page size comes from the job, so a job page has to be set before anything is printed
        // here.
        const QPageLayout page = jobPage().value();
        // Page layouts are measured in points, 72 to the inch: dividing the screen's dots per inch
        // by 72 gives pixels per point, and the scale then shrinks or enlarges that as the preview
        // does.
        const qreal pixels = ScreenDpi / 72 * m_scale;
        const QSizeF full = page.fullRectPoints().size() * pixels;
        // The drawing returns true while another page follows, so the body runs at least once and
        // the page that returns false is still stored.
        for (bool more = true; more;) {
            QImage image(qRound(full.width()), qRound(full.height()), QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            // paintRectPoints() is in whole points, and multiplying its corner rounds to whole
            // pixels, so the drawing is shifted without being smeared across neighbouring pixels.
            painter.translate(page.paintRectPoints().topLeft() * pixels);
            more = drawing(painter, m_scale, m_scale);
            painter.end();
            pages << image;
        }
    }

private:
    qreal m_scale = 1;
};

// A target that only notes how it was asked to print.
class NotingTarget : public PrintTarget {
public:
    // The results go into variables of the caller, because the target itself is handed over to the
    // dialog in a unique_ptr. Both variables must outlive the job.
    explicit NotingTarget(int &pages, bool &alternateBacks)
        : m_pages(pages), m_alternateBacks(alternateBacks)
    {
    }
    // Nothing is counted here: a job sent through this method would leave the page count at 0 and
    // fail the comparison with the preview.
    void printPage(const PageDrawing &) override {}
    void printPages(const PagesDrawing &drawing) override
    {
        // Read when the job runs and not in the constructor, as the target is built before the
        // dialog can tell it anything.
        m_alternateBacks = alternateBacks();
        QImage scratch(10, 10, QImage::Format_RGB32);
        QPainter painter(&scratch);
        // The count goes up after each drawing, the last included: for three pages the drawing
        // returns true, true, false and the count ends at 3.
        for (bool more = true; more; ++m_pages)
            more = drawing(painter, 1, 1);
    }
    QString destinationName() const override { return QStringLiteral("Cards"); }

private:
    int &m_pages;
    bool &m_alternateBacks;
};

// Three cards that differ in what has to be drawn: one person, a couple, and a name in Devanagari
// with the two last fields filled and a leap day as date. Tests rely on there being three, and on
// "Chitra" being among the names.
QList<CardTexts> someCards()
{
    QList<CardTexts> cards;
    const QList<CardRequest> requests{
        {QStringLiteral("Anna"), QStringLiteral("12/5/1975"), {}, {}, {}, {}},
        {QStringLiteral("Ben"),
         QStringLiteral("3/11/1980"),
         QStringLiteral("Chitra"),
         QStringLiteral("1/1/1982"),
         {},
         {}},
        {QStringLiteral("अर्जुन"),
         QStringLiteral("29/2/1976"),
         {},
         {},
         QStringLiteral("7"),
         QStringLiteral("Für dich")},
    };
    // value() throws if a request gives no card, so a bad sample stops the test instead of
    // shortening the list.
    for (const CardRequest &request : requests)
        cards << makeCard(request).card.value();
    return cards;
}

using Back = SheetOptions::Back;

// Sets the controls as a user would. The stock comes first because the highest start position
// depends on it: a spin box cuts a value down to its maximum, so a start of 8 set while a one-card
// stock is chosen would become 1.
void choose(PrintCardsDialog &dialog, const QString &stock, CardLayout layout, int start,
            int copies, Back back)
{
    dialog.stockBox->setCurrentIndex(dialog.stockBox->findData(stock));
    // findData() gives -1 for a name the box does not list, and that fails here.
    QVERIFY(dialog.stockBox->currentIndex() >= 0);
    dialog.layoutBox->setCurrentIndex(layout == CardLayout::Sheet ? 0 : 1);
    dialog.startBox->setValue(start);
    dialog.copiesBox->setValue(copies);
    // The entries of the box have to stand in the order of the enum's values, as the value is used
    // as the row.
    dialog.backBox->setCurrentIndex(int(back));
}

} // namespace

class PrintCardsDialogTest : public BoxWatchedTest {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_folder;

private slots:
    // Runs before every data row, so each row has an empty folder of its own and a watcher armed
    // before any dialog exists.
    void init()
    {
        armBoxWatcher();
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
    }

    void cleanup()
    {
        // A message box that no test expected counts as a failure, even when all comparisons
        // passed.
        checkNoUnexpectedBox();
        m_folder.reset();
    }

    void previewShowsTheSentPages_data()
    {
        QTest::addColumn<QString>("stock");
        QTest::addColumn<CardLayout>("layout");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("copies");
        QTest::addColumn<Back>("back");
        for (const CardStock &stock : cardStocks()) {
            const QByteArray name = stock.name.toUtf8();
            QTest::addRow("%s, sheet cards", name.constData())
                << stock.name << CardLayout::Sheet << 1 << 1 << Back::None;
            // Positions count from 1, so perSheet() is the last one. Three cards in two copies
            // make six: only the first fits on the first sheet and the rest run over to the next,
            // which tests the page break too.
            QTest::addRow("%s, wallet cards from the last position, two copies", name.constData())
                << stock.name << CardLayout::Wallet << stock.perSheet() << 2 << Back::None;
            QTest::addRow("%s, backs for duplex", name.constData())
                << stock.name << CardLayout::Sheet << 1 << 1 << Back::Duplex;
            QTest::addRow("%s, backs under the square", name.constData())
                << stock.name << CardLayout::Sheet << 1 << 1 << Back::SameSide;
        }
    }

    // What the preview shows of every page, pixel for pixel, is what the
    // job sends when drawn at the preview's scale.
    void previewShowsTheSentPages()
    {
        QFETCH(QString, stock);
        QFETCH(CardLayout, layout);
        QFETCH(int, start);
        QFETCH(int, copies);
        QFETCH(Back, back);
        PrintCardsDialog dialog(someCards(), QStringLiteral("cards.pdf"), nullptr);
        choose(dialog, stock, layout, start, copies, back);

        // The target takes the preview's own scale, so that both pictures have the same size in
        // pixels and can be compared directly.
        PictureTarget sent(dialog.preview->scale());
        dialog.sendTo(sent);
        // Without this, a job of no pages would match an empty preview and the loop below would
        // check nothing.
        QVERIFY(!sent.pages.isEmpty());
        QCOMPARE(dialog.preview->pageCount(), sent.pages.size());
        for (int page = 0; page < sent.pages.size(); ++page) {
            // QImage's comparison also looks at the format, so the grabbed picture is brought to
            // the format PictureTarget uses.
            const QImage shown = dialog.preview->grab(dialog.preview->pageRect(page))
                                     .toImage()
                                     .convertToFormat(QImage::Format_RGB32);
            QVERIFY2(shown == sent.pages.at(page), qPrintable(QString::number(page)));
        }
    }

    // A thousand cards are not drawn before they are looked at: showing the
    // dialog draws the pages in view, not all of them.
    void previewDrawsOnlyThePagesInView()
    {
        QList<CardTexts> cards;
        const QList<CardTexts> three = someCards();
        for (int i = 0; i < 1000; ++i)
            cards << three.at(i % 3);
        PrintCardsDialog dialog(cards, QStringLiteral("cards.pdf"), nullptr);
        choose(dialog, QStringLiteral("one"), CardLayout::Sheet, 1, 1, Back::None);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Painting happens in the event loop some time after the window appears, so the test waits
        // for the first page before it checks the upper limit.
        QTRY_VERIFY(dialog.preview->pagesDrawn() > 0);
        QVERIFY2(dialog.preview->pagesDrawn() <= 4,
                 qPrintable(QString::number(dialog.preview->pagesDrawn())));
        QCOMPARE(dialog.preview->pageCount(), 1000);
    }

    void savedPdfHoldsThePages_data()
    {
        QTest::addColumn<int>("copies");
        QTest::addColumn<int>("pages");
        QTest::newRow("one copy") << 1 << 3;
        QTest::newRow("three copies") << 3 << 9;
    }

    // One card a page: every copy of every card is a page of the file, and
    // the preview says as much.
    void savedPdfHoldsThePages()
    {
        QFETCH(int, copies);
        QFETCH(int, pages);
        PrintCardsDialog dialog(someCards(), QStringLiteral("Client amulets.pdf"), nullptr);
        choose(dialog, QStringLiteral("one"), CardLayout::Sheet, 1, copies, Back::None);
        QCOMPARE(dialog.preview->pageCount(), pages);
        QVERIFY2(dialog.pagesLabel->text().contains(QString::number(pages)),
                 qPrintable(dialog.pagesLabel->text()));

        QString proposed;
        // The name is given without a suffix: the dialog is expected to add ".pdf" itself, as the
        // path checked below shows.
        const QString saved = m_folder->filePath(QStringLiteral("cards"));
        dialog.setPdfDialog([&](const QString &proposal) {
            proposed = proposal;
            return saved;
        });
        QSignalSpy sent(&dialog, &PrintCardsDialog::cardsSent);
        dialog.pdfButton->click();

        QCOMPARE(QFileInfo(proposed).fileName(), QStringLiteral("Client amulets.pdf"));
        const QString file = saved + QStringLiteral(".pdf");
        QCOMPARE(PdfProbe(file).pages(), pages);
        QVERIFY(PdfProbe(file).text().contains(QStringLiteral("Chitra")));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().at(0).value<BookEntry::Output>(), BookEntry::Output::Saved);
        QCOMPARE(sent.first().at(1).toString(), file);
        // The folder of the saved file is kept in the settings, ready for the next save.
        QCOMPARE(ProgramSettings().pdfFolder(), m_folder->path());
    }

    void printAsksForThePrinter_data()
    {
        QTest::addColumn<Back>("back");
        QTest::addColumn<bool>("duplexChosen");
        QTest::addColumn<bool>("alternateBacks");
        QTest::newRow("no backs") << Back::None << false << false;
        QTest::newRow("backs, duplex kept on") << Back::Duplex << true << true;
        // The proposal still has duplex on in this row; the answer turns it off, and the answer is
        // what decides whether the backs alternate.
        QTest::newRow("backs, duplex turned off") << Back::Duplex << false << false;
    }

    // The system's dialog starts with duplex on for cards with backs; the
    // printer and copies it gives are the job's, and cancelling it sends
    // nothing.
    void printAsksForThePrinter()
    {
        QFETCH(Back, back);
        QFETCH(bool, duplexChosen);
        QFETCH(bool, alternateBacks);
        PrintCardsDialog dialog(someCards(), QStringLiteral("cards.pdf"), nullptr);
        choose(dialog, QStringLiteral("one"), CardLayout::Sheet, 1, 1, back);
        QSignalSpy sent(&dialog, &PrintCardsDialog::cardsSent);
        std::optional<PrintCardsDialog::PrinterChoice> proposed;
        std::optional<PrintCardsDialog::PrinterChoice> given;
        int pages = 0;
        bool backsAlternate = false;
        // An empty optional stands for Cancel. The target must then not even be created, which is
        // why given has to stay empty.
        dialog.setPrinterDialog([&](const PrintCardsDialog::PrinterChoice &proposal) {
            proposed = proposal;
            return std::optional<PrintCardsDialog::PrinterChoice>();
        });
        dialog.setPrinterTarget([&](const PrintCardsDialog::PrinterChoice &choice) {
            given = choice;
            return std::make_unique<NotingTarget>(pages, backsAlternate);
        });

        dialog.printButton->click();
        QVERIFY(proposed);
        QCOMPARE(proposed->duplex, back == Back::Duplex);
        QVERIFY(!given);
        QCOMPARE(sent.size(), 0);

        dialog.setPrinterDialog([&](const PrintCardsDialog::PrinterChoice &) {
            return std::optional(
                PrintCardsDialog::PrinterChoice{QStringLiteral("Cards"), 2, duplexChosen});
        });
        dialog.printButton->click();
        QVERIFY(given);
        QCOMPARE(given->printerName, QStringLiteral("Cards"));
        QCOMPARE(given->copies, 2);
        QCOMPARE(backsAlternate, alternateBacks);
        // The two copies asked of the printer are not drawn twice: the pages sent stay those of
        // the preview, and the number of copies goes along in the choice.
        QCOMPARE(pages, dialog.preview->pageCount());
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().at(0).value<BookEntry::Output>(), BookEntry::Output::Printed);
        QCOMPARE(sent.first().at(1).toString(), QStringLiteral("Cards"));
    }

    // The next dialog opens with the choices of the last one.
    void choicesAreRemembered()
    {
        const CardStock &last = cardStocks().back();
        {
            PrintCardsDialog dialog(someCards(), QStringLiteral("cards.pdf"), nullptr);
            choose(dialog, last.name, CardLayout::Wallet, last.perSheet(), 4, Back::SameSide);
        }
        PrintCardsDialog dialog(someCards(), QStringLiteral("cards.pdf"), nullptr);
        QCOMPARE(dialog.stockBox->currentData().toString(), last.name);
        QCOMPARE(dialog.options().layout, CardLayout::Wallet);
        QCOMPARE(dialog.options().start, last.perSheet());
        QCOMPARE(dialog.options().copies, 4);
        QCOMPARE(dialog.options().back, Back::SameSide);
        // The range has to follow the remembered stock as well, or a start on its last position
        // could not be shown.
        QCOMPARE(dialog.startBox->maximum(), last.perSheet());
    }

    // A stock a later version no longer has, and numbers out of range in a
    // hand-edited file, give a usable dialog, and usable options to the
    // Clients window's Save as PDF, which has no controls to mend them.
    void keptChoicesOutOfRangeAreMended()
    {
        {
            ProgramSettings settings;
            settings.setCardsStock(QStringLiteral("gone"));
            settings.setCardsStart(500);
            settings.setCardsCopies(-3);
            settings.setCardsLayout(QStringLiteral("poster"));
        }
        const SheetOptions kept = PrintCardsDialog::rememberedOptions();
        QCOMPARE(kept.stock, cardStocks().front().name);
        // The start is cut down to the stock that replaces the unknown one: 500 becomes that
        // sheet's last position, while -3 copies become 1.
        QCOMPARE(kept.start, cardStocks().front().perSheet());
        QCOMPARE(kept.copies, 1);
        QCOMPARE(kept.layout, CardLayout::Sheet);
        PrintCardsDialog dialog(someCards(), QStringLiteral("cards.pdf"), nullptr);
        QCOMPARE(dialog.stockBox->currentData().toString(), cardStocks().front().name);
        QCOMPARE(dialog.options().start, cardStocks().front().perSheet());
        QCOMPARE(dialog.options().copies, 1);
        QCOMPARE(dialog.options().layout, CardLayout::Sheet);
    }
};

// The class with Q_OBJECT is declared in this source file, so its moc output has to be included
// here, after the class.
QTEST_MAIN(PrintCardsDialogTest)
#include "PrintCardsDialogTest.moc"
