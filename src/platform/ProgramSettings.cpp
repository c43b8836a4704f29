/*
 * Reads and writes the user's choices through one QSettings object, each getter sharing a key
 * constant with its setter so that the two cannot drift apart. Plain texts and byte arrays pass
 * through as kept, and a missing one reads as empty. The list's sort, the calibration and the
 * server's port are checked on reading, not on writing, so a value spoilt in the file falls back
 * to a default or to nullopt. The book's location is spread over an engine word and four server
 * fields, and bookLocation() reads the fields through bookServer() only when the word names the
 * server.
 */
#include "ProgramSettings.h"

#include <QUrl>

namespace {

// The keys and formats of the settings file; users' files already hold them,
// so a change here loses what they chose.
const QString PdfFolderKey = QStringLiteral("pdf/folder");
const QString CompositeKey = QStringLiteral("mode/composite");
const QString ClientsGeometryKey = QStringLiteral("clients/geometry");
const QString ClientsColumnsKey = QStringLiteral("clients/columns");
const QString ClientsFolderKey = QStringLiteral("clients/folder");
// "<column> ascending" or "<column> descending".
const QString ClientsSortKey = QStringLiteral("clients/sort");
// A group per printer below this one, named by the printer's name with every
// character but letters, digits and "-._~" percent-encoded: a "/" or "\"
// in a name (a queue's instance) never makes a group of its own.
const QString CalibrationGroup = QStringLiteral("calibration");
// Kept inside a printer's group. The names carry the units: millimetres for the offsets, percent
// for the scales, where 100 leaves the size as it is.
const QString CalibrationOffsetXKey = QStringLiteral("offsetXMm");
const QString CalibrationOffsetYKey = QStringLiteral("offsetYMm");
const QString CalibrationScaleXKey = QStringLiteral("scaleXPercent");
const QString CalibrationScaleYKey = QStringLiteral("scaleYPercent");
const QString CalibrationBackOffsetXKey = QStringLiteral("backOffsetXMm");
const QString CalibrationBackOffsetYKey = QStringLiteral("backOffsetYMm");

// Gives the group without a slash at its end; callers add one before the key. Percent-encoding
// yields plain ASCII, so fromLatin1() loses nothing: a printer "Desk/A4" gives
// "calibration/Desk%2FA4".
QString calibrationGroup(const QString &printerName)
{
    return CalibrationGroup + u'/' + QString::fromLatin1(QUrl::toPercentEncoding(printerName));
}

const QString PractitionerNameKey = QStringLiteral("practitioner/name");
const QString PractitionerContactKey = QStringLiteral("practitioner/contact");
const QString PractitionerLogoKey = QStringLiteral("practitioner/logo");
const QString PractitionerLinkKey = QStringLiteral("practitioner/link");
const QString PractitionerFooterKey = QStringLiteral("practitioner/footer");

const QString LanguageDigitsKey = QStringLiteral("display/languageDigits");

const QString CardsStockKey = QStringLiteral("cards/stock");
const QString CardsLayoutKey = QStringLiteral("cards/layout");
const QString CardsStartKey = QStringLiteral("cards/start");
const QString CardsCopiesKey = QStringLiteral("cards/copies");
const QString CardsBackKey = QStringLiteral("cards/back");

// "file" or "server"; anything else, or nothing, is the file book.
const QString BookEngineKey = QStringLiteral("book/engine");
const QString BookHostKey = QStringLiteral("book/host");
const QString BookPortKey = QStringLiteral("book/port");
const QString BookDatabaseKey = QStringLiteral("book/database");
const QString BookUserKey = QStringLiteral("book/user");
// Values kept under BookEngineKey, not keys; only ServerEngine is compared with on reading.
const QString FileEngine = QStringLiteral("file");
const QString ServerEngine = QStringLiteral("server");

} // namespace

// Named here rather than by the application's names, which the tests'
// programs do not share.
ProgramSettings::ProgramSettings()
    : m_settings(QStringLiteral("Amuletta"), QStringLiteral("Amuletta"))
{
}

// A format as the second argument makes QSettings take the first as a path; two strings, as above,
// are an organisation's and an application's name.
ProgramSettings::ProgramSettings(const QString &fileName)
    : m_settings(fileName, QSettings::IniFormat)
{
}

QString ProgramSettings::pdfFolder() const
{
    return m_settings.value(PdfFolderKey).toString();
}

void ProgramSettings::setPdfFolder(const QString &folder)
{
    m_settings.setValue(PdfFolderKey, folder);
}

bool ProgramSettings::composite() const
{
    // Read from the file, the value is a text, and toBool() takes an empty text, "0" and "false"
    // for false and any other text for true.
    return m_settings.value(CompositeKey, false).toBool();
}

void ProgramSettings::setComposite(bool composite)
{
    m_settings.setValue(CompositeKey, composite);
}

// The bytes are not looked into here; an empty array means that nothing was saved yet.
QByteArray ProgramSettings::clientsGeometry() const
{
    return m_settings.value(ClientsGeometryKey).toByteArray();
}

void ProgramSettings::setClientsGeometry(const QByteArray &geometry)
{
    m_settings.setValue(ClientsGeometryKey, geometry);
}

QByteArray ProgramSettings::clientsColumns() const
{
    return m_settings.value(ClientsColumnsKey).toByteArray();
}

void ProgramSettings::setClientsColumns(const QByteArray &columns)
{
    m_settings.setValue(ClientsColumnsKey, columns);
}

// Reads "3 descending" as column 3 in descending order. It wants exactly two words, a whole number
// of 0 or more and then the order in lower case. Anything else, a missing key included, gives
// nullopt, so the caller never gets half a sort.
std::optional<ProgramSettings::ListSort> ProgramSettings::clientsSort() const
{
    const QStringList parts =
        m_settings.value(ClientsSortKey).toString().split(u' ', Qt::SkipEmptyParts);
    bool ok = false;
    // value(0) gives an empty text when the list is empty, where at(0) would be out of range;
    // toInt() then fails and sets ok to false.
    const int column = parts.value(0).toInt(&ok);
    // The size has to be tested before at(1) is used below, which needs a second part.
    if (parts.size() != 2 || !ok || column < 0)
        return std::nullopt;
    if (parts.at(1) == QLatin1String("ascending"))
        return ListSort{column, Qt::AscendingOrder};
    if (parts.at(1) == QLatin1String("descending"))
        return ListSort{column, Qt::DescendingOrder};
    return std::nullopt;
}

void ProgramSettings::setClientsSort(const ListSort &sort)
{
    // Must stay in step with what clientsSort() parses: the number, a space, the order's word. The
    // column is written unchecked, and a negative one reads back as nullopt.
    m_settings.setValue(ClientsSortKey,
                        QStringLiteral("%1 %2")
                            .arg(sort.column)
                            .arg(sort.order == Qt::AscendingOrder ? QStringLiteral("ascending")
                                                                  : QStringLiteral("descending")));
}

QString ProgramSettings::clientsFolder() const
{
    return m_settings.value(ClientsFolderKey).toString();
}

void ProgramSettings::setClientsFolder(const QString &folder)
{
    m_settings.setValue(ClientsFolderKey, folder);
}

PrinterCalibration ProgramSettings::calibration(const QString &printerName) const
{
    const QString group = calibrationGroup(printerName) + u'/';
    // `identity` is the number that changes nothing, 0 for an offset and 100 for a scale. It
    // answers both for a missing key, as the default, and for a value that is no usable number.
    const auto value = [&](const QString &key, qreal identity) {
        bool ok = false;
        const qreal number = m_settings.value(group + key, identity).toDouble(&ok);
        return ok && qIsFinite(number) ? number : identity;
    };
    PrinterCalibration calibration;
    calibration.offsetXMm = value(CalibrationOffsetXKey, 0);
    calibration.offsetYMm = value(CalibrationOffsetYKey, 0);
    calibration.scaleXPercent = value(CalibrationScaleXKey, 100);
    calibration.scaleYPercent = value(CalibrationScaleYKey, 100);
    calibration.backOffsetXMm = value(CalibrationBackOffsetXKey, 0);
    calibration.backOffsetYMm = value(CalibrationBackOffsetYKey, 0);
    // A scale of nothing would make every page a point.
    if (calibration.scaleXPercent <= 0)
        calibration.scaleXPercent = 100;
    // Each axis is put right on its own: kept scales of 98 and 0 give 98 and 100. The offsets need
    // no such test, since zero and negative shifts are meaningful.
    if (calibration.scaleYPercent <= 0)
        calibration.scaleYPercent = 100;
    return calibration;
}

// Writes all six values as given; the checks are in calibration(). An identity calibration is
// written too, and reads back the same as that of a printer never calibrated.
void ProgramSettings::setCalibration(const QString &printerName,
                                     const PrinterCalibration &calibration)
{
    const QString group = calibrationGroup(printerName) + u'/';
    m_settings.setValue(group + CalibrationOffsetXKey, calibration.offsetXMm);
    m_settings.setValue(group + CalibrationOffsetYKey, calibration.offsetYMm);
    m_settings.setValue(group + CalibrationScaleXKey, calibration.scaleXPercent);
    m_settings.setValue(group + CalibrationScaleYKey, calibration.scaleYPercent);
    m_settings.setValue(group + CalibrationBackOffsetXKey, calibration.backOffsetXMm);
    m_settings.setValue(group + CalibrationBackOffsetYKey, calibration.backOffsetYMm);
}

PractitionerDetails ProgramSettings::practitioner() const
{
    // The fields are filled by position, so this order has to follow the order of the members in
    // PractitionerDetails.
    return {m_settings.value(PractitionerNameKey).toString(),
            m_settings.value(PractitionerContactKey).toString(),
            m_settings.value(PractitionerLogoKey).toString(),
            m_settings.value(PractitionerLinkKey).toString()};
}

void ProgramSettings::setPractitioner(const PractitionerDetails &details)
{
    // All four are written each time, so a field emptied in `details` also empties the kept one.
    m_settings.setValue(PractitionerNameKey, details.name);
    m_settings.setValue(PractitionerContactKey, details.contact);
    m_settings.setValue(PractitionerLogoKey, details.logoFile);
    m_settings.setValue(PractitionerLinkKey, details.link);
}

bool ProgramSettings::practitionerFooter() const
{
    return m_settings.value(PractitionerFooterKey, false).toBool();
}

void ProgramSettings::setPractitionerFooter(bool footer)
{
    m_settings.setValue(PractitionerFooterKey, footer);
}

bool ProgramSettings::languageDigits() const
{
    return m_settings.value(LanguageDigitsKey, false).toBool();
}

void ProgramSettings::setLanguageDigits(bool languageDigits)
{
    m_settings.setValue(LanguageDigitsKey, languageDigits);
}

QString ProgramSettings::cardsStock() const
{
    return m_settings.value(CardsStockKey).toString();
}

void ProgramSettings::setCardsStock(const QString &stock)
{
    m_settings.setValue(CardsStockKey, stock);
}

QString ProgramSettings::cardsLayout() const
{
    return m_settings.value(CardsLayoutKey).toString();
}

void ProgramSettings::setCardsLayout(const QString &layout)
{
    m_settings.setValue(CardsLayoutKey, layout);
}

int ProgramSettings::cardsStart() const
{
    // The default answers for a missing key only; a kept number comes back as it is, and its range
    // is the caller's concern.
    return m_settings.value(CardsStartKey, 1).toInt();
}

void ProgramSettings::setCardsStart(int start)
{
    m_settings.setValue(CardsStartKey, start);
}

int ProgramSettings::cardsCopies() const
{
    return m_settings.value(CardsCopiesKey, 1).toInt();
}

void ProgramSettings::setCardsCopies(int copies)
{
    m_settings.setValue(CardsCopiesKey, copies);
}

QString ProgramSettings::cardsBack() const
{
    return m_settings.value(CardsBackKey).toString();
}

void ProgramSettings::setCardsBack(const QString &back)
{
    m_settings.setValue(CardsBackKey, back);
}

// The engine's word is compared exactly, so "Server" with a capital still means the file book.
BookLocation ProgramSettings::bookLocation() const
{
    if (m_settings.value(BookEngineKey).toString() != ServerEngine)
        return BookLocation::file({});
    return BookLocation::server(bookServer());
}

void ProgramSettings::setBookLocation(const BookLocation &location)
{
    if (!location.isServer()) {
        // Only the engine changes here. A file name in `location` is not kept: bookLocation()
        // gives back a file location with an empty name.
        m_settings.setValue(BookEngineKey, FileEngine);
        return;
    }
    const BookServer &server = location.serverInfo();
    m_settings.setValue(BookEngineKey, ServerEngine);
    m_settings.setValue(BookHostKey, server.host);
    m_settings.setValue(BookPortKey, server.port);
    m_settings.setValue(BookDatabaseKey, server.database);
    m_settings.setValue(BookUserKey, server.user);
}

// Does not look at the engine, so it also serves a caller that wants the fields while the file
// book is in use.
BookServer ProgramSettings::bookServer() const
{
    BookServer server;
    server.host = m_settings.value(BookHostKey).toString();
    bool ok = false;
    const int port = m_settings.value(BookPortKey).toInt(&ok);
    // A port that is missing, not a number or outside 1 to 65535 leaves the one BookServer starts
    // with: 6432 is taken, 0 and 70000 are not.
    if (ok && port > 0 && port <= 65535)
        server.port = port;
    server.database = m_settings.value(BookDatabaseKey).toString();
    server.user = m_settings.value(BookUserKey).toString();
    return server;
}
