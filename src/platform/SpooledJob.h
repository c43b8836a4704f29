#pragma once

#include "PrintServer.h"
#include "PrintTarget.h"

// The way every page reaches a printer: the pages are written whole to a PDF
// file in the temporary folder, then handed to the CUPS destination as one
// job (PrintServer), and the file is removed however that ends. The job's
// paper is the one it asks for, else the destination's, else `fallback` (the
// locale's paper, DefaultPrinter::localePageLayout());
// its pages are corrected by the calibration set on the job, else by the one
// kept for the destination. The default printer and a chosen one share it.
class SpooledJob {
public:
    // Throws PrinterError with the server's or the printer's reason, or
    // FileWriteError when the spool file cannot be written whole (no job is
    // sent then).
    static void send(const PrintServer::Destination &destination, const PrintTarget &job,
                     const PrintTarget::PagesDrawing &drawing,
                     const PrintServer::JobOptions &options, const QPageLayout &fallback);

    // The destination's answer as the error that ends the command, if it is
    // one.
    static void checkReply(PrintServer::Reply reply);
};
