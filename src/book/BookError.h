#pragma once

#include <stdexcept>
#include <string>

// The client book could not be opened, read or written. what() names the
// book and the reason, for the error box. unreachable() is true when a
// server book's server could not be reached or refused the login: the book
// itself may be fine, and what was to be kept waits in the outbox.
class BookError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    BookError(const std::string &what, bool unreachable)
        : std::runtime_error(what), m_unreachable(unreachable)
    {
    }

    bool unreachable() const { return m_unreachable; }

private:
    bool m_unreachable = false;
};
