/*
 * Builds the PDF save prompt from askAcceptableSaveName(), giving it a way to ask for a path, the
 * suffix and the message for a refused name.
 */
#include "PdfSaveName.h"

#include <QCoreApplication>
#include <QFileDialog>

#include "MessageBoxes.h"
#include "SaveProposal.h"

QString askPdfSaveName(QWidget *parent, const std::function<QString(const QString &)> &dialog,
                       const QString &proposal)
{
    // ".pdf" alone would be a hidden file with no name.
    return askAcceptableSaveName(
        [&] {
            // An empty std::function tests false, which selects the file dialog; either way the
            // question starts from `proposal`.
            return dialog ? dialog(proposal)
                          : QFileDialog::getSaveFileName(
                                parent, QCoreApplication::translate("PdfSaveName", "Save as PDF"),
                                proposal,
                                QCoreApplication::translate("PdfSaveName", "PDF files (*.pdf)"));
        },
        QStringLiteral(".pdf"),
        [] {
            showMessage(
                QCoreApplication::translate("PdfSaveName", "Please type a name for the file"));
        });
}
