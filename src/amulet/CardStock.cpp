#include "CardStock.h"

#include <QCoreApplication>

#include <algorithm>

const std::vector<CardStock> &cardStocks()
{
    // Stocks without a geometry of their own: the printer's paper decides.
    const auto generic = [](const char *name, const char *title, CardStock::Kind kind) {
        CardStock stock;
        stock.name = QString::fromLatin1(name);
        stock.title = title;
        stock.kind = kind;
        return stock;
    };
    static const std::vector<CardStock> stocks{
        generic("one", QT_TRANSLATE_NOOP("CardStock", "One card per page"),
                CardStock::Kind::OnePerPage),
        generic("fit", QT_TRANSLATE_NOOP("CardStock", "As many as the printable area holds"),
                CardStock::Kind::Fit),
    };
    return stocks;
}

const CardStock *findCardStock(const QString &name)
{
    const std::vector<CardStock> &stocks = cardStocks();
    const auto found = std::find_if(stocks.begin(), stocks.end(),
                                    [&](const CardStock &stock) { return stock.name == name; });
    return found == stocks.end() ? nullptr : &*found;
}
