#include "ClientSearch.h"

// Not built yet: a placeholder so that the rest links.

ClientQuery clientQuery(const QString &, ClientColumn, Qt::SortOrder)
{
    return {};
}

struct ClientSearch::Worker {};

ClientSearch::ClientSearch(const QString &, QObject *parent) : QObject(parent) {}

ClientSearch::~ClientSearch() = default;

int ClientSearch::search(const QString &, ClientColumn, Qt::SortOrder)
{
    return 0;
}

void ClientSearch::cancel() {}
