#pragma once

// The Preferences dialog (Options > Preferences... in the main window): the
// practitioner's name, contact line, logo (a PNG or SVG file, shown small)
// and link for a QR code, which the backs of cards show, and whether single
// amulets carry the name and contact line as a footer; and the digits the
// square's numbers are shown and printed in, 0-9 or those of the program's
// language (LanguageDigits.h); and where the client book is kept: on this
// computer (the file) or on a PostgreSQL server, whose password goes into the
// keyring (BookPassword), never into the settings. It reads them from the
// typed settings when made and writes them back on OK; Cancel leaves them as
// they were. Made on first use and then only hidden.

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <functional>

#include "PractitionerDetails.h"
#include "ProgramSettings.h"

class PreferencesDialog : public QDialog {
    Q_OBJECT

public:
    // `settingsFile` names another settings file, for tests; empty for the user's.
    explicit PreferencesDialog(QWidget *owner, const QString &settingsFile = {});

    QLineEdit *nameEdit = nullptr;
    QLineEdit *contactEdit = nullptr;
    QLabel *logoPreview = nullptr; // the chosen logo, small, or a word saying there is none
    QPushButton *chooseLogoButton = nullptr;
    QPushButton *removeLogoButton = nullptr;
    QLineEdit *linkEdit = nullptr;
    QCheckBox *footerBox = nullptr;
    QComboBox *digitsBox = nullptr; // "0-9", "of the language"
    // The client book: the file, or a server with these fields, enabled
    // only while the server is chosen.
    QRadioButton *bookFileButton = nullptr;
    QRadioButton *bookServerButton = nullptr;
    QLineEdit *hostEdit = nullptr;
    QSpinBox *portBox = nullptr;
    QLineEdit *databaseEdit = nullptr;
    QLineEdit *userEdit = nullptr;
    // Empty when the dialog opens: a password typed replaces the kept one.
    QLineEdit *passwordEdit = nullptr;
    QDialogButtonBox *buttons = nullptr;

    // The fields as the settings hold them, e.g. when the dialog opens again.
    void load();
    // The fields as entered.
    PractitionerDetails details() const;
    QString logoFile() const { return m_logoFile; }
    // Whether "of the language" is chosen.
    bool languageDigits() const;
    // The book as chosen: the file (with an empty name: the default file)
    // or the server the fields name.
    BookLocation bookLocation() const;

    void chooseLogo();
    void setLogoFile(const QString &fileName);
    // Refuses a server without host, database or user, with a message.
    void accept() override;

signals:
    // OK changed the book or its password: whoever holds the book opens it
    // anew on its next use.
    void bookChanged();

public:
    // Replaces the file dialog that asks for the logo, for tests.
    using OpenDialog = std::function<QString(const QString &folder)>;
    void setLogoDialog(OpenDialog dialog) { m_logoDialog = std::move(dialog); }

private:
    ProgramSettings settings() const;
    void enableServerFields();

    QString m_settingsFile;
    QString m_logoFile;
    OpenDialog m_logoDialog;
};
