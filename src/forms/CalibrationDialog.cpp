/*
 * Edits the calibration of one printer, named when the dialog is opened. The constructor builds
 * six number fields and fills them from the settings kept under that name; calibration and
 * setCalibration convert between the fields and a PrinterCalibration. Save writes the fields back
 * under the same name, while Cancel closes without writing. Printing the sheet leaves the dialog
 * open and neither reads nor saves the fields.
 */
#include "CalibrationDialog.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

#include "ChosenPrinter.h"
#include "MessageBoxes.h"
#include "PrinterCalibrationSheet.h"
#include "ProgramSettings.h"

namespace {

// The box rounds to 0.1 mm and holds at most 30 mm either way, so a kept offset of 35 would show
// as 30 and Save would then keep 30.
QDoubleSpinBox *offsetBox(QWidget *parent, const QString &name)
{
    auto *box = new QDoubleSpinBox(parent);
    box->setObjectName(name);
    box->setRange(-30, 30);
    box->setDecimals(1);
    box->setSingleStep(0.1);
    box->setSuffix(CalibrationDialog::tr(" mm"));
    return box;
}

QDoubleSpinBox *scaleBox(QWidget *parent, const QString &name)
{
    auto *box = new QDoubleSpinBox(parent);
    box->setObjectName(name);
    box->setRange(80, 120);
    box->setDecimals(2);
    box->setSingleStep(0.1);
    // Without this the box would start at its minimum, 80 %, as a spin box's default of 0 is out
    // of range.
    box->setValue(100);
    box->setSuffix(CalibrationDialog::tr(" %"));
    return box;
}

} // namespace

CalibrationDialog::CalibrationDialog(QWidget *parent, const QString &printerName)
    : QDialog(parent), m_printerName(printerName)
{
    setWindowTitle(tr("Calibrate printer %1").arg(printerName));
    m_offsetX = offsetBox(this, QStringLiteral("OffsetX"));
    m_offsetY = offsetBox(this, QStringLiteral("OffsetY"));
    m_scaleX = scaleBox(this, QStringLiteral("ScaleX"));
    m_scaleY = scaleBox(this, QStringLiteral("ScaleY"));
    m_backOffsetX = offsetBox(this, QStringLiteral("BackOffsetX"));
    m_backOffsetY = offsetBox(this, QStringLiteral("BackOffsetY"));

    auto *explanation = new QLabel(
        tr("Print the calibration sheet, measure its marks with a ruler and type what you "
           "measured. Right and down are positive, left and up negative."),
        this);
    explanation->setWordWrap(true);

    auto *fields = new QFormLayout;
    fields->addRow(tr("Offset &right:"), m_offsetX);
    fields->addRow(tr("Offset &down:"), m_offsetY);
    // The measured length is the percentage: a 100 mm mark that measures 99.5 mm is typed as 99.5.
    fields->addRow(tr("100 mm &across measure:"), m_scaleX);
    fields->addRow(tr("100 mm &upright measure:"), m_scaleY);
    fields->addRow(tr("&Back offset right:"), m_backOffsetX);
    fields->addRow(tr("Back offset do&wn:"), m_backOffsetY);

    m_printSheet = new QPushButton(tr("&Print calibration sheet"), this);
    // Keeps Enter in a number field from pressing this button and printing.
    m_printSheet->setAutoDefault(false);
    connect(m_printSheet, &QPushButton::clicked, this, &CalibrationDialog::printSheet);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CalibrationDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CalibrationDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(explanation);
    layout->addLayout(fields);
    layout->addWidget(m_printSheet, 0, Qt::AlignLeft);
    layout->addWidget(buttons);

    setCalibration(ProgramSettings().calibration(m_printerName));
}

PrinterCalibration CalibrationDialog::calibration() const
{
    PrinterCalibration calibration;
    calibration.offsetXMm = m_offsetX->value();
    calibration.offsetYMm = m_offsetY->value();
    calibration.scaleXPercent = m_scaleX->value();
    calibration.scaleYPercent = m_scaleY->value();
    calibration.backOffsetXMm = m_backOffsetX->value();
    calibration.backOffsetYMm = m_backOffsetY->value();
    return calibration;
}

void CalibrationDialog::setCalibration(const PrinterCalibration &calibration)
{
    m_offsetX->setValue(calibration.offsetXMm);
    m_offsetY->setValue(calibration.offsetYMm);
    m_scaleX->setValue(calibration.scaleXPercent);
    m_scaleY->setValue(calibration.scaleYPercent);
    m_backOffsetX->setValue(calibration.backOffsetXMm);
    m_backOffsetY->setValue(calibration.backOffsetYMm);
}

void CalibrationDialog::accept()
{
    // Stored before the dialog closes, so whoever opened it can read the new values from the
    // settings once it is accepted.
    ProgramSettings().setCalibration(m_printerName, calibration());
    QDialog::accept();
}

void CalibrationDialog::printSheet()
{
    // An exception must not leave a slot called by Qt, so a failed print becomes a message and the
    // dialog stays open for another try.
    try {
        ChosenPrinter printer(m_printerName, 1);
        // The printer's own page layout is asked for even when a paper is set, since the argument
        // of value_or is evaluated either way.
        PrinterCalibrationSheet::print(
            printer, m_sheetPaper.value_or(ChosenPrinter::pageLayout(m_printerName).pageSize()));
    } catch (const std::exception &error) {
        showErrorBox(QString::fromStdString(error.what()));
    }
}
