/*
 * Claims names as claimFreeFileName() does, but remembers per plain name where the next search
 * begins. The number moves on only after a successful claim, and lower numbers are not tried again
 * by the same object, even if their files have since been removed.
 */
#include "FreeFileNames.h"

#include <QCoreApplication>
#include <QFile>

namespace {

// Enough for any folder a batch fills; a bound, so a folder that refuses
// every name ends the search.
constexpr int MaxNumber = 100000;

// Callers mark their literals with QT_TRANSLATE_NOOP, since the extraction tool cannot see them
// through this parameter.
QString text(const char *source)
{
    return QCoreApplication::translate("FreeFileName", source);
}

} // namespace

QString FreeFileNames::claim(const QString &base, const QString &suffix, QString *error)
{
    const QString plainName = base + suffix;
    for (int number = m_nextNumber.value(plainName, 1); number <= MaxNumber; ++number) {
        const QString name =
            number == 1 ? plainName
                        : QStringLiteral("%1 (%2)%3").arg(base, QString::number(number), suffix);
        QFile file(m_folder.filePath(name));
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            // After "a (3).pdf" is claimed, "a.pdf" maps to 4.
            m_nextNumber.insert(plainName, number + 1);
            return file.fileName();
        }
        if (!file.exists()) {
            if (error)
                *error = text(QT_TRANSLATE_NOOP("FreeFileName", "Cannot write %1: %2"))
                             .arg(QDir::toNativeSeparators(file.fileName()), file.errorString());
            return {};
        }
    }
    if (error)
        *error = text(QT_TRANSLATE_NOOP("FreeFileName", "No free file name for %1 in %2"))
                     .arg(plainName, QDir::toNativeSeparators(m_folder.path()));
    return {};
}
