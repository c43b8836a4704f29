/*
 * Proposes a name and a folder for a save dialog and judges the path typed in it. Names are
 * measured in encoded bytes, not in characters, and shortened only as far as needed.
 * askAcceptableSaveName() runs the dialog in a loop, testing each answer with
 * isAcceptableSaveName() and finishing it with withSuffix(); both ignore the suffix's case, so a
 * name ending in ".PDF" gets no second suffix.
 */
#include "SaveProposal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextBoundaryFinder>

namespace {

qsizetype fileNameBytes(const QString &name)
{
    return QFile::encodeName(name).size();
}

// The longest start of `text` that ends on a character (grapheme) boundary
// and, followed by `tail`, fits the byte limit.
QString cutToFit(const QString &text, const QString &tail)
{
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
    qsizetype fits = 0;
    // toNextBoundary() gives -1 past the end, which stops the loop. With ".pdf" as the tail, 196
    // of the 200 bytes are left, room for 98 letters of two bytes each.
    for (qsizetype at = boundaries.toNextBoundary(); at > 0; at = boundaries.toNextBoundary()) {
        if (fileNameBytes(text.left(at) + tail) > MaxProposedNameBytes)
            break;
        fits = at;
    }
    // Trimming after the cut keeps a space from standing before the tail, and can only make the
    // name shorter.
    return text.left(fits).trimmed() + tail;
}

} // namespace

QString proposedSaveName(const QString &name, const QString &title, const QString &suffix)
{
    QString person = name.trimmed();
    person.replace(QLatin1Char('/'), QLatin1Char('-'));
    QString heading = title;
    heading.replace(QLatin1Char('/'), QLatin1Char('-'));
    if (person.isEmpty())
        return cutToFit(heading, suffix);
    const QString whole = person + QStringLiteral(" - ") + heading + suffix;
    if (fileNameBytes(whole) <= MaxProposedNameBytes)
        return whole;
    // A name of 150 bytes with a title of 60 makes 150 + 3 + 60 + 4 = 217 bytes, so the title goes
    // and the name stays whole.
    return cutToFit(person, suffix);
}

QString proposedSaveFolder()
{
    // Without HOME, Qt's home folder is the root folder, which is no place
    // to propose.
    const QString home = qEnvironmentVariable("HOME");
    if (!home.isEmpty()) {
        const QString documents =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (!documents.isEmpty() && QDir(documents).exists())
            return documents;
        if (QDir(home).exists())
            return QDir::cleanPath(home);
    }
    return QDir::currentPath();
}

QString withSuffix(const QString &typedPath, const QString &suffix)
{
    if (typedPath.endsWith(suffix, Qt::CaseInsensitive))
        return typedPath;
    return typedPath + suffix;
}

bool isAcceptableSaveName(const QString &typedPath, const QString &suffix)
{
    // A path ending in a slash has an empty file name and is refused as well.
    QString name = QFileInfo(typedPath).fileName();
    if (name.endsWith(suffix, Qt::CaseInsensitive))
        name.chop(suffix.size());
    return !name.trimmed().isEmpty();
}

QString askAcceptableSaveName(const std::function<QString()> &ask, const QString &suffix,
                              const std::function<void()> &refuse)
{
    for (;;) {
        const QString answer = ask();
        if (answer.isEmpty())
            return {};
        if (isAcceptableSaveName(answer, suffix))
            return withSuffix(answer, suffix);
        refuse();
    }
}
