#include "ClientPage.h"

#include "ClientBook.h"

// Not built yet: a placeholder so that the rest links.

ClientPage::ClientPage(std::shared_ptr<ClientBook> book, QWidget *parent)
    : QWidget(parent), m_book(std::move(book))
{
}

ClientPage::~ClientPage() = default;

void ClientPage::showClient(qint64 clientId)
{
    m_clientId = clientId;
}

void ClientPage::reload() {}

QList<qint64> ClientPage::selectedAmuletIds() const
{
    return {};
}
