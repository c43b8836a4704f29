#pragma once

#include <stdexcept>
#include <string>
#include <utility>

#include "Client.h"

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

// Saving a client's details found them changed in the book since they were
// read (at another desk, or in another window). stored() is the client as
// the book has it now, for the user to compare before overwriting.
class BookConflict : public BookError {
public:
    BookConflict(const std::string &what, Client stored)
        : BookError(what, false), m_stored(std::move(stored))
    {
    }

    const Client &stored() const { return m_stored; }

private:
    Client m_stored;
};
