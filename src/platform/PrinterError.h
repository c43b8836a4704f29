#pragma once

#include <stdexcept>
#include <string>

// A print job that could not be made or was not taken. what() is the text the
// error box shows.
class PrinterError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    static inline const std::string NoDefaultPrinter =
        "There is no default printer currently selected";
    static inline const std::string InvalidPrinter = "Printer selected is not valid";
    static inline const std::string PrintingInProgress = "Printing in progress";
};
