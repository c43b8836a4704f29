#pragma once

#include <QByteArray>
#include <QSettings>
#include <QString>

#include <optional>

#include "BookLocation.h"
#include "PractitionerDetails.h"
#include "PrinterCalibration.h"

// The user's remembered settings, in ~/.config/Amuletta/Amuletta.conf: the
// mode, the folders last used, the Clients window's place and list and where
// the client book is kept (never its password: that is in the keyring). Each
// setting has its getter and setter here and its key nowhere else. Made when
// a command needs a setting, never while the program starts; what a setter
// writes is in the file once the object is gone.
class ProgramSettings {
public:
    // The user's file.
    ProgramSettings();
    // Another file in the same format, for tests.
    explicit ProgramSettings(const QString &fileName);

    // The folder Save as PDF last wrote to; empty before the first save.
    QString pdfFolder() const;
    void setPdfFolder(const QString &folder);

    // Composite mode, else personal (also when nothing was chosen yet).
    bool composite() const;
    void setComposite(bool composite);

    // The Clients window's place and size, as QWidget::saveGeometry() gives it.
    QByteArray clientsGeometry() const;
    void setClientsGeometry(const QByteArray &geometry);

    // The client list's header as QHeaderView::saveState() gives it: the
    // columns' widths and order, and the column and order it sorts by.
    QByteArray clientsColumns() const;
    void setClientsColumns(const QByteArray &columns);

    // The column and order the client list was last sorted by; nullopt
    // before the first sort. The column is the list's own number for it.
    struct ListSort {
        int column = 0;
        Qt::SortOrder order = Qt::AscendingOrder;
    };
    std::optional<ListSort> clientsSort() const;
    void setClientsSort(const ListSort &sort);

    // The folder Export and Import last used in the Clients window.
    QString clientsFolder() const;
    void setClientsFolder(const QString &folder);

    // The calibration kept for a printer (a CUPS destination's name), none
    // (the identity) for a printer never calibrated. Each printer has its own.
    PrinterCalibration calibration(const QString &printerName) const;
    void setCalibration(const QString &printerName, const PrinterCalibration &calibration);

    // The practitioner's name, contact line, logo file and link, as the
    // Preferences dialog keeps them for the backs of cards; empty fields
    // before the first save.
    PractitionerDetails practitioner() const;
    void setPractitioner(const PractitionerDetails &details);

    // Whether single amulets (Print and Save as PDF of the main window) carry
    // the practitioner's name and contact line as a footer; off by default.
    bool practitionerFooter() const;
    void setPractitionerFooter(bool footer);

    // Whether the square's numbers are shown and printed in the digits of the
    // program's language ("of the language") rather than 0-9; off by default.
    bool languageDigits() const;
    void setLanguageDigits(bool languageDigits);

    // The "Print cards..." dialog's last choices: the stock's name (empty
    // before the first choice), the layout and back side by the names the
    // dialog gives them, the start position and the copies of each card (1
    // when never chosen).
    QString cardsStock() const;
    void setCardsStock(const QString &stock);
    QString cardsLayout() const;
    void setCardsLayout(const QString &layout);
    int cardsStart() const;
    void setCardsStart(int start);
    int cardsCopies() const;
    void setCardsCopies(int copies);
    QString cardsBack() const;
    void setCardsBack(const QString &back);

    // Where the client book is kept: the file book (BookLocation::file with
    // an empty name, for the caller to give ClientBook::defaultFileName())
    // until a server is chosen, also for a settings file from before servers.
    BookLocation bookLocation() const;
    // A file location keeps the server's fields as they were, so that
    // Preferences shows them again when the server is chosen once more.
    void setBookLocation(const BookLocation &location);
    // The server's fields as last kept, whichever book is chosen; port 5432
    // until one is.
    BookServer bookServer() const;

private:
    QSettings m_settings;
};
