#pragma once

// Runs the windows' calls on the client book without ever holding up the
// window. A window hands run() a job, `R job(ClientBook &)`, and a callback
// that takes the job's BookAnswer<R>; the callback is called on the window's
// thread, and only while the context object given with it still exists.
//
// A book on a PostgreSQL server is used on a thread of the BookThread's own,
// through a ClientBook of its own made there (a connection belongs to the
// thread that opened it); the jobs run there one after the other, in the
// order handed over, so a save handed over before a read is read back. Every
// wait on the server ends within ServerWaitSeconds, so a job never hangs the
// thread for longer, and neither does the destructor: the jobs handed over
// still run (a save made as the window closes lands), unless the server did
// not answer one of them, which drops the rest.
//
// A file book answers at once: the job runs on the caller's thread on the
// window's own ClientBook, and the callback is called before run() returns,
// as the window's calls on the file always were.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QThread>

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

#include "BookError.h"
#include "BookLocation.h"

class ClientBook;

// What a job gave back: its result, or what it threw (a BookError, a
// BookConflict, ...), which get() throws again on the caller's thread.
template <typename T> class BookAnswer {
public:
    template <typename Job> static BookAnswer of(Job &job, ClientBook &book)
    {
        BookAnswer answer;
        try {
            if constexpr (std::is_void_v<std::invoke_result_t<Job &, ClientBook &>>) {
                job(book);
                answer.m_value.emplace();
            } else {
                answer.m_value.emplace(job(book));
            }
        } catch (...) {
            answer.m_error = std::current_exception();
        }
        return answer;
    }

    bool failed() const { return bool(m_error); }
    // The job failed because the server could not be reached or did not
    // answer in time.
    bool unreachable() const
    {
        try {
            if (m_error)
                std::rethrow_exception(m_error);
        } catch (const BookError &error) {
            return error.unreachable();
        } catch (...) {
        }
        return false;
    }
    std::exception_ptr error() const { return m_error; }
    // The job's result; throws what the job threw.
    T &get()
    {
        if (m_error)
            std::rethrow_exception(m_error);
        return *m_value;
    }

private:
    std::optional<T> m_value;
    std::exception_ptr m_error;
};

// The answer type of a job: what it returns, std::monostate for void.
template <typename Job>
using BookJobResult = std::conditional_t<std::is_void_v<std::invoke_result_t<Job &, ClientBook &>>,
                                         std::monostate, std::invoke_result_t<Job &, ClientBook &>>;

class BookThread : public QObject {
    Q_OBJECT

public:
    // The window's book; a server book's thread logs in with the password.
    explicit BookThread(std::shared_ptr<ClientBook> book, const QString &password = {},
                        QObject *parent = nullptr);
    ~BookThread() override;
    BookThread(const BookThread &) = delete;
    BookThread &operator=(const BookThread &) = delete;

    const BookLocation &location() const { return m_location; }
    // True when the jobs run on the thread, and answers come later.
    bool isServer() const { return m_location.isServer(); }

    // Runs `job` on the book and calls `done` with its BookAnswer on this
    // object's thread, unless `context` (an object of this thread) is gone by
    // then. The job runs on another thread for a server book: it takes what
    // it needs by value, never the window. For a server book `done` is called
    // from the event loop, which no exception may cross: it shows its errors
    // itself.
    template <typename Job, typename Done> void run(const QObject *context, Job job, Done done)
    {
        using Answer = BookAnswer<BookJobResult<Job>>;
        if (!isServer()) {
            done(Answer::of(job, *m_book));
            return;
        }
        const QPointer<const QObject> alive(context);
        post([this, alive, job = std::move(job), done = std::move(done)](ClientBook &book) mutable {
            auto answer = std::make_shared<Answer>(Answer::of(job, book));
            const bool answered = !answer->unreachable();
            deliver([alive, answer, done]() mutable {
                if (alive)
                    done(std::move(*answer));
            });
            return answered;
        });
    }

private:
    class Worker;

    // Hands a job to the thread; the job returns false when the server did
    // not answer it.
    void post(std::function<bool(ClientBook &)> job);
    // Calls `answer` on this object's thread (dropped when this object goes
    // first).
    void deliver(std::function<void()> answer);

    BookLocation m_location;
    std::shared_ptr<ClientBook> m_book;
    QThread m_thread;
    Worker *m_worker = nullptr;
    std::atomic<bool> m_stopping = false;
};
