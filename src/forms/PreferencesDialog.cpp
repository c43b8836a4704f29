/*
 * Carries the practitioner's details, the digits and the place of the client book between the
 * settings and the widgets. The constructor builds the widgets and ends with load(), which fills
 * them; accept() checks the server fields, writes the values back, and closes the dialog before it
 * emits bookChanged(). The logo's path lives in m_logoFile, not in a widget, so it must change
 * through setLogoFile(), which keeps the preview and the Remove button in step. Cancel does not
 * reset the fields: load() has to run before the dialog is shown again, or the dropped edits still
 * stand there.
 */
#include "PreferencesDialog.h"

#include <QButtonGroup>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QSvgRenderer>
#include <QVBoxLayout>

#include "BookPassword.h"
#include "MessageBoxes.h"

namespace {

constexpr int LogoPreviewPixels = 48;

// The logo as the dialog shows it: fitted into a small square, an SVG drawn
// at that size; a null picture for a file that cannot be read.
QPixmap logoPicture(const QString &fileName, qreal devicePixelRatio)
{
    // Counted in real pixels: at a device pixel ratio of 2 the box is 96 by 96, which keeps the
    // preview sharp on a dense screen.
    const QSize box = QSize(LogoPreviewPixels, LogoPreviewPixels) * devicePixelRatio;
    QImage picture;
    // The suffix alone picks the reader, in either case: "LOGO.SVG" goes to the SVG renderer, any
    // other name to QImage.
    if (QFileInfo(fileName).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0) {
        QSvgRenderer svg(fileName);
        // A drawing with an empty default size gives no proportions to fit into the box, so it
        // counts as unreadable.
        if (!svg.isValid() || svg.defaultSize().isEmpty())
            return {};
        // Keeps the proportions: at a ratio of 1, a 200 by 100 drawing becomes 48 by 24.
        picture = QImage(svg.defaultSize().scaled(box, Qt::KeepAspectRatio),
                         QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds uninitialised pixels, which would show through wherever the drawing
        // paints nothing.
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        svg.render(&painter);
    } else {
        picture = QImage(fileName);
        if (picture.isNull())
            return {};
        // Small pictures grow as well: at a ratio of 1, 16 by 16 becomes 48 by 48.
        picture = picture.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    QPixmap pixmap = QPixmap::fromImage(picture);
    // Tells Qt that 96 real pixels at a ratio of 2 stand for 48 on screen; without it the logo
    // would show at twice the size.
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

} // namespace

PreferencesDialog::PreferencesDialog(QWidget *owner, const QString &settingsFile)
    : QDialog(owner), m_settingsFile(settingsFile)
{
    setWindowTitle(tr("Preferences"));

    nameEdit = new QLineEdit(this);
    contactEdit = new QLineEdit(this);
    contactEdit->setPlaceholderText(tr("Telephone, e-mail or address"));
    logoPreview = new QLabel(this);
    logoPreview->setMinimumSize(LogoPreviewPixels, LogoPreviewPixels);
    logoPreview->setAlignment(Qt::AlignCenter);
    // The logo is printed on white card backs: it is shown on white, in
    // black words when there is none, under a dark scheme too.
    QPalette paper;
    paper.setColor(QPalette::Window, Qt::white);
    paper.setColor(QPalette::WindowText, Qt::black);
    logoPreview->setPalette(paper);
    logoPreview->setAutoFillBackground(true);
    chooseLogoButton = new QPushButton(tr("C&hoose..."), this);
    removeLogoButton = new QPushButton(tr("&Remove"), this);
    linkEdit = new QLineEdit(this);
    linkEdit->setPlaceholderText(tr("https://..."));
    footerBox = new QCheckBox(tr("&Show name and contact under single amulets"), this);
    digitsBox = new QComboBox(this);
    // The item's data, not its text or position, carries the choice: load() finds the item by it
    // and languageDigits() returns it.
    digitsBox->addItem(tr("0-9"), false);
    digitsBox->addItem(tr("of the language"), true);

    auto *bookGroup = new QGroupBox(tr("Client book"), this);
    bookFileButton = new QRadioButton(tr("On this co&mputer"), bookGroup);
    bookServerButton = new QRadioButton(tr("On a PostgreSQL ser&ver"), bookGroup);
    auto *bookChoice = new QButtonGroup(bookGroup);
    bookChoice->addButton(bookFileButton);
    bookChoice->addButton(bookServerButton);
    hostEdit = new QLineEdit(bookGroup);
    hostEdit->setPlaceholderText(tr("Name or address, or a socket folder"));
    portBox = new QSpinBox(bookGroup);
    portBox->setRange(1, 65535);
    portBox->setValue(BookServer().port);
    databaseEdit = new QLineEdit(bookGroup);
    userEdit = new QLineEdit(bookGroup);
    passwordEdit = new QLineEdit(bookGroup);
    passwordEdit->setEchoMode(QLineEdit::Password);
    passwordEdit->setPlaceholderText(tr("Kept in the desktop's keyring"));
    auto *tlsNote = new QLabel(tr("The connection is encrypted with TLS, which the server must "
                                  "offer, unless the host is this computer (a socket folder, "
                                  "localhost or a loopback address)."),
                               bookGroup);
    tlsNote->setWordWrap(true);
    // A form row makes its label the buddy of the field, so the letter after & moves the focus
    // there. Those letters differ across the dialog's own labels and buttons; a new one needs a
    // free letter.
    auto *serverForm = new QFormLayout;
    serverForm->addRow(tr("Hos&t:"), hostEdit);
    serverForm->addRow(tr("&Port:"), portBox);
    serverForm->addRow(tr("&Database:"), databaseEdit);
    serverForm->addRow(tr("&User:"), userEdit);
    serverForm->addRow(tr("Pass&word:"), passwordEdit);
    auto *bookLayout = new QVBoxLayout(bookGroup);
    bookLayout->addWidget(bookFileButton);
    bookLayout->addWidget(bookServerButton);
    bookLayout->addLayout(serverForm);
    bookLayout->addWidget(tlsNote);

    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

    auto *logoRow = new QHBoxLayout;
    logoRow->addWidget(logoPreview);
    logoRow->addWidget(chooseLogoButton);
    logoRow->addWidget(removeLogoButton);
    logoRow->addStretch();

    auto *form = new QFormLayout;
    form->addRow(tr("&Name:"), nameEdit);
    form->addRow(tr("&Contact:"), contactEdit);
    form->addRow(tr("Logo:"), logoRow);
    form->addRow(tr("&Link for the QR code:"), linkEdit);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Shown on the back of cards:"), this));
    layout->addLayout(form);
    layout->addWidget(footerBox);
    auto *display = new QFormLayout;
    display->addRow(tr("Digits:"), digitsBox);
    layout->addLayout(display);
    layout->addWidget(bookGroup);
    layout->addStretch();
    layout->addWidget(buttons);

    connect(chooseLogoButton, &QPushButton::clicked, this, &PreferencesDialog::chooseLogo);
    connect(removeLogoButton, &QPushButton::clicked, this, [this] { setLogoFile({}); });
    // Watching one button is enough, because choosing the other unchecks it.
    connect(bookServerButton, &QRadioButton::toggled, this, &PreferencesDialog::enableServerFields);
    connect(buttons, &QDialogButtonBox::accepted, this, &PreferencesDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &PreferencesDialog::reject);
    // Comes last because it sets widgets made above, among them the preview and the Remove button.
    load();
}

ProgramSettings PreferencesDialog::settings() const
{
    // Opened afresh on each call, so load() and accept() never share a settings object.
    return m_settingsFile.isEmpty() ? ProgramSettings() : ProgramSettings(m_settingsFile);
}

void PreferencesDialog::load()
{
    const ProgramSettings kept = settings();
    const PractitionerDetails details = kept.practitioner();
    nameEdit->setText(details.name);
    contactEdit->setText(details.contact);
    linkEdit->setText(details.link);
    setLogoFile(details.logoFile);
    footerBox->setChecked(kept.practitionerFooter());
    digitsBox->setCurrentIndex(digitsBox->findData(kept.languageDigits()));
    const BookServer server = kept.bookServer();
    hostEdit->setText(server.host);
    portBox->setValue(server.port);
    databaseEdit->setText(server.database);
    userEdit->setText(server.user);
    // The kept password is not shown; accept() takes an empty field as "leave it as it is".
    passwordEdit->clear();
    (kept.bookLocation().isServer() ? bookServerButton : bookFileButton)->setChecked(true);
    // Needed besides the toggled signal, which stays silent when the chosen button was checked
    // already or, on first use, when the file is chosen.
    enableServerFields();
}

void PreferencesDialog::enableServerFields()
{
    // Disabling keeps the text, so switching to the file and back loses nothing typed.
    for (QWidget *field :
         std::initializer_list<QWidget *>{hostEdit, portBox, databaseEdit, userEdit, passwordEdit})
        field->setEnabled(bookServerButton->isChecked());
}

BookLocation PreferencesDialog::bookLocation() const
{
    // Text left in the disabled server fields does not count while the file is chosen.
    if (!bookServerButton->isChecked())
        return BookLocation::file({});
    // Trimming makes a field of spaces count as empty in accept(). The port needs no check there,
    // as the spin box holds it within 1 to 65535.
    return BookLocation::server({hostEdit->text().trimmed(), portBox->value(),
                                 databaseEdit->text().trimmed(), userEdit->text().trimmed()});
}

PractitionerDetails PreferencesDialog::details() const
{
    return {nameEdit->text().trimmed(), contactEdit->text().trimmed(), m_logoFile,
            linkEdit->text().trimmed()};
}

bool PreferencesDialog::languageDigits() const
{
    return digitsBox->currentData().toBool();
}

void PreferencesDialog::chooseLogo()
{
    const QString folder = m_logoFile.isEmpty() ? QString() : QFileInfo(m_logoFile).absolutePath();
    const QString fileName = m_logoDialog
                                 ? m_logoDialog(folder)
                                 : QFileDialog::getOpenFileName(this, tr("Choose a logo"), folder,
                                                                tr("Pictures (*.png *.svg)"));
    // An empty name means the user cancelled, and the present logo stays. The path is made
    // absolute so that it does not depend on the working directory of a later run.
    if (!fileName.isEmpty())
        setLogoFile(QFileInfo(fileName).absoluteFilePath());
}

// A file that cannot be read is still kept (it may be on a disk not mounted
// now); the preview says so, and the backs leave it out.
void PreferencesDialog::setLogoFile(const QString &fileName)
{
    m_logoFile = fileName;
    removeLogoButton->setEnabled(!fileName.isEmpty());
    const QPixmap picture =
        fileName.isEmpty() ? QPixmap() : logoPicture(fileName, devicePixelRatioF());
    // A QLabel holds either a pixmap or a text, and setting one drops the other, so the words must
    // come after the null pixmap.
    logoPreview->setPixmap(picture);
    if (picture.isNull())
        logoPreview->setText(fileName.isEmpty() ? tr("No logo") : tr("Cannot be read"));
    logoPreview->setToolTip(QDir::toNativeSeparators(fileName));
    logoPreview->setAccessibleName(
        fileName.isEmpty() ? tr("No logo") : tr("Logo %1").arg(QFileInfo(fileName).fileName()));
}

void PreferencesDialog::accept()
{
    const BookLocation book = bookLocation();
    if (book.isServer()) {
        const BookServer &server = book.serverInfo();
        if (server.host.isEmpty() || server.database.isEmpty() || server.user.isEmpty()) {
            showErrorBox(tr("The client book on a server needs the server's host, the database "
                            "and the user. Fill them in, or choose the book on this computer."));
            (server.host.isEmpty()       ? hostEdit
             : server.database.isEmpty() ? databaseEdit
                                         : userEdit)
                ->setFocus();
            // Leaves before anything is written: the dialog stays open with its entries, the focus
            // on the first missing field in the order host, database, user.
            return;
        }
    }
    bool changed = false;
    {
        // In the file before accepted() tells the windows to show them.
        ProgramSettings kept = settings();
        kept.setPractitioner(details());
        kept.setPractitionerFooter(footerBox->isChecked());
        kept.setLanguageDigits(languageDigits());
        // Must be compared before the next line stores the new place, or the two would always
        // match.
        changed = kept.bookLocation() != book;
        kept.setBookLocation(book);
    }
    // The password goes to the keyring and this session's memory only.
    if (book.isServer() && !passwordEdit->text().isEmpty()) {
        // Typing a password counts as a change even when the place is the same, because a
        // BookLocation built here carries no password.
        BookPassword::keep(book, passwordEdit->text());
        changed = true;
    }
    // The dialog object outlives OK, so the typed password would otherwise stay in the hidden
    // field.
    passwordEdit->clear();
    // Closes the dialog first; listeners to bookChanged() then run with the settings written and
    // the password handed over.
    QDialog::accept();
    if (changed)
        emit bookChanged();
}
