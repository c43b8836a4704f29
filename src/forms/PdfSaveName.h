#pragma once

#include <QString>

#include <functional>

class QWidget;

// Asks where a PDF goes, proposing `proposal` (a path): through `dialog`
// when one is given (the tests' stand-in for the file dialog), else the file
// dialog over `parent`. A name that is ".pdf" alone is refused with a message
// and asked again; one typed without the suffix gets it. Empty when the user
// cancelled.
QString askPdfSaveName(QWidget *parent, const std::function<QString(const QString &)> &dialog,
                       const QString &proposal);
