#pragma once

#include <stdexcept>
#include <string>

// The client book could not be opened, read or written. what() names the
// book's file and the reason, for the error box.
class BookError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
