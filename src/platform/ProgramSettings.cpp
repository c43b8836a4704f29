#include "ProgramSettings.h"

namespace {

// The keys and formats of the settings file; users' files already hold them,
// so a change here loses what they chose.
const QString PdfFolderKey = QStringLiteral("pdf/folder");
const QString CompositeKey = QStringLiteral("mode/composite");
const QString ClientsGeometryKey = QStringLiteral("clients/geometry");
const QString ClientsColumnsKey = QStringLiteral("clients/columns");
const QString ClientsFolderKey = QStringLiteral("clients/folder");
const QString PractitionerNameKey = QStringLiteral("practitioner/name");
const QString PractitionerContactKey = QStringLiteral("practitioner/contact");
const QString PractitionerLogoKey = QStringLiteral("practitioner/logo");
const QString PractitionerLinkKey = QStringLiteral("practitioner/link");
const QString PractitionerFooterKey = QStringLiteral("practitioner/footer");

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

PractitionerDetails ProgramSettings::practitioner() const
{
    return {m_settings.value(PractitionerNameKey).toString(),
            m_settings.value(PractitionerContactKey).toString(),
            m_settings.value(PractitionerLogoKey).toString(),
            m_settings.value(PractitionerLinkKey).toString()};
}

void ProgramSettings::setPractitioner(const PractitionerDetails &details)
{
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
