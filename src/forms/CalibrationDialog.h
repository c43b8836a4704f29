#pragma once

// "Calibrate printer...": the offsets and scales measured on a printer's
// calibration sheet, typed by the user and kept for that printer in the
// program's settings (ProgramSettings::calibration). Opened for a CUPS
// destination's name, e.g. from the "Print cards..." dialog; shows what is
// kept for it, prints the calibration sheet on it (PrinterCalibrationSheet,
// on its own paper or on the job's paper if one is set) and on Save keeps
// what was typed. Every later print to that printer is corrected by it.

#include <QDialog>
#include <QPageSize>
#include <QString>

#include <optional>
#include <utility>

#include "PrinterCalibration.h"

class QDoubleSpinBox;
class QPushButton;

class CalibrationDialog : public QDialog {
    Q_OBJECT

public:
    CalibrationDialog(QWidget *parent, const QString &printerName);

    const QString &printerName() const { return m_printerName; }

    // The paper the calibration sheet is printed on, such as a card stock's
    // page; the printer's own paper when none is set.
    void setSheetPage(std::optional<QPageSize> paper) { m_sheetPaper = std::move(paper); }

    // What the fields hold now.
    PrinterCalibration calibration() const;
    void setCalibration(const PrinterCalibration &calibration);

    QPushButton *printSheetButton() const { return m_printSheet; }

    void accept() override;

private:
    void printSheet();

    QString m_printerName;
    std::optional<QPageSize> m_sheetPaper;
    QDoubleSpinBox *m_offsetX = nullptr;
    QDoubleSpinBox *m_offsetY = nullptr;
    QDoubleSpinBox *m_scaleX = nullptr;
    QDoubleSpinBox *m_scaleY = nullptr;
    QDoubleSpinBox *m_backOffsetX = nullptr;
    QDoubleSpinBox *m_backOffsetY = nullptr;
    QPushButton *m_printSheet = nullptr;
};
