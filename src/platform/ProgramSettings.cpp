#include "ProgramSettings.h"

namespace {

// The keys and formats of the settings file; users' files already hold them,
// so a change here loses what they chose.
const QString PdfFolderKey = QStringLiteral("pdf/folder");
const QString CompositeKey = QStringLiteral("mode/composite");
const QString ClientsGeometryKey = QStringLiteral("clients/geometry");
const QString ClientsColumnsKey = QStringLiteral("clients/columns");
const QString ClientsFolderKey = QStringLiteral("clients/folder");
const QString CardsStockKey = QStringLiteral("cards/stock");
const QString CardsLayoutKey = QStringLiteral("cards/layout");
const QString CardsStartKey = QStringLiteral("cards/start");
const QString CardsCopiesKey = QStringLiteral("cards/copies");
const QString CardsBackKey = QStringLiteral("cards/back");

} // namespace

// Named here rather than by the application's names, which the tests'
// programs do not share.
ProgramSettings::ProgramSettings()
    : m_settings(QStringLiteral("Amuletta"), QStringLiteral("Amuletta"))
{
}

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
    return m_settings.value(CompositeKey, false).toBool();
}

void ProgramSettings::setComposite(bool composite)
{
    m_settings.setValue(CompositeKey, composite);
}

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

QString ProgramSettings::clientsFolder() const
{
    return m_settings.value(ClientsFolderKey).toString();
}

void ProgramSettings::setClientsFolder(const QString &folder)
{
    m_settings.setValue(ClientsFolderKey, folder);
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
