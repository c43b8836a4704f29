#pragma once

#include <QCoreApplication>

#include <stdexcept>
#include <string>

// A print job that could not be made or was not taken. what() is the text the
// error box shows, in the desktop's language.
class PrinterError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    static std::string NoDefaultPrinter()
    {
        return text(
            QT_TRANSLATE_NOOP("PrinterError", "There is no default printer currently selected"));
    }
    static std::string InvalidPrinter()
    {
        return text(QT_TRANSLATE_NOOP("PrinterError", "Printer selected is not valid"));
    }
    static std::string PrintingInProgress()
    {
        return text(QT_TRANSLATE_NOOP("PrinterError", "Printing in progress"));
    }

private:
    static std::string text(const char *message)
    {
        return QCoreApplication::translate("PrinterError", message).toStdString();
    }
};
