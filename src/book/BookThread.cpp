#include "BookThread.h"

#include <QMetaObject>

#include "ClientBook.h"

// Lives on the thread; its book is made there on the first job and goes
// there at the end.
class BookThread::Worker : public QObject {
public:
    Worker(const BookLocation &location, const QString &password, const std::atomic<bool> &stopping)
        : m_location(location), m_password(password), m_stopping(stopping)
    {
    }

    void run(const std::function<bool(ClientBook &)> &job)
    {
        // Once the BookThread is going, a server that did not answer is not
        // asked again: each wait would hold up the program's end.
        if (m_stopping && m_gaveUp)
            return;
        if (!m_book)
            m_book = std::make_unique<ClientBook>(m_location, m_password);
        if (!job(*m_book))
            m_gaveUp = true;
        else if (!m_stopping)
            m_gaveUp = false;
    }

    void finish()
    {
        m_book.reset();
        QThread::currentThread()->quit();
    }

private:
    const BookLocation m_location;
    const QString m_password;
    const std::atomic<bool> &m_stopping;
    std::unique_ptr<ClientBook> m_book;
    bool m_gaveUp = false;
};

BookThread::BookThread(std::shared_ptr<ClientBook> book, const QString &password, QObject *parent)
    : QObject(parent), m_location(book->location()), m_book(std::move(book))
{
    if (!isServer())
        return;
    m_thread.setObjectName(QStringLiteral("Book thread"));
    m_worker = new Worker(m_location, password, m_stopping);
    m_worker->moveToThread(&m_thread);
    m_thread.start();
}

BookThread::~BookThread()
{
    if (!m_worker)
        return;
    // After the jobs handed over; the book's watchdog ends one the server
    // does not answer within ServerWaitSeconds, and the rest are dropped.
    m_stopping = true;
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker] { worker->finish(); }, Qt::QueuedConnection);
    m_thread.wait();
    delete m_worker;
}

void BookThread::post(std::function<bool(ClientBook &)> job)
{
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker, job = std::move(job)] { worker->run(job); },
        Qt::QueuedConnection);
}

void BookThread::deliver(std::function<void()> answer)
{
    QMetaObject::invokeMethod(this, std::move(answer), Qt::QueuedConnection);
}
