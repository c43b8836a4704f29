/*
 * Finds a free name by trying to create each candidate, so the creation itself is the test.
 * Nothing is kept between calls: each search starts again at the plain name.
 */
#include "FreeFileName.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {

// Enough for any folder a batch fills; a bound, so a folder that refuses
// every name ends the search.
constexpr int MaxNumber = 100000;

} // namespace

QString claimFreeFileName(const QString &folder, const QString &base, const QString &suffix,
                          QString *error)
{
    const QDir dir(folder);
    for (int number = 1; number <= MaxNumber; ++number) {
        // With "a.pdf" taken, number 2 gives "a (2).pdf". The three-argument arg() fills all
        // places at once, so a "%1" inside base stays as it is.
        const QString name =
            number == 1 ? base + suffix
                        : QStringLiteral("%1 (%2)%3").arg(base, QString::number(number), suffix);
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return file.fileName();
        // No file there means the open failed for another reason than a taken name, so the search
        // stops.
        if (!file.exists()) {
            if (error)
                *error = QCoreApplication::translate("FreeFileName", "Cannot write %1: %2")
                             .arg(QDir::toNativeSeparators(file.fileName()), file.errorString());
            return {};
        }
    }
    if (error)
        *error = QCoreApplication::translate("FreeFileName", "No free file name for %1 in %2")
                     .arg(base + suffix, QDir::toNativeSeparators(folder));
    return {};
}
