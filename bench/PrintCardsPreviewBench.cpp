// The "Print cards..." dialog with many cards: the time from making the
// dialog until its preview has drawn its first sheet on screen, which is
// what the user waits for. Run under any platform (offscreen is fine);
// prints the median and the slowest of the runs, and how many pages the
// preview drew for that first sheet.
//
// usage: print_cards_preview_bench [CARDS] [RUNS]

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "CardRequest.h"
#include "PrintCardsDialog.h"

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int cards = argc > 1 ? std::max(1, atoi(argv[1])) : 1000;
    const int runs = argc > 2 ? std::max(1, atoi(argv[2])) : 20;

    QList<CardTexts> list;
    for (int i = 0; i < cards; ++i) {
        const CardRequest request{
            QStringLiteral("Client %1").arg(i),
            QStringLiteral("%1/%2/19%3").arg(1 + i % 28).arg(1 + i % 12).arg(40 + i % 60),
            {},
            {},
            {},
            {}};
        list << *makeCard(request).card;
    }

    std::vector<double> times;
    int drawn = 0;
    int pages = 0;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        PrintCardsDialog dialog(list, QStringLiteral("cards.pdf"), nullptr);
        dialog.show();
        while (dialog.preview->pagesDrawn() == 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        drawn = dialog.preview->pagesDrawn();
        pages = dialog.preview->pageCount();
    }
    std::sort(times.begin(), times.end());
    std::printf("%d cards, %d runs: first sheet in %.1f ms (median), %.1f ms (slowest); "
                "%d of %d pages drawn\n",
                cards, runs, times[times.size() / 2], times.back(), drawn, pages);
    return 0;
}
