/*
 * Turns a problem code into translated wording by a linear search of one table, then picks the box
 * that shows it. The overload taking a check unpacks its optional problem and hands over to the
 * one taking a code. The split between error and plain message rests on a single predicate, so
 * wording and box cannot disagree.
 */
#include "InputProblemText.h"

#include <QCoreApplication>

#include <utility>

#include "MessageBoxes.h"

using amuletta::InputProblem;

namespace {

// The macro only marks the literals for extraction; translation waits until lookup, so the table
// can be built before a translator is installed. The context here must match the one passed to
// translate().
const std::pair<InputProblem, const char *> Texts[] = {
    {InputProblem::NoName, QT_TRANSLATE_NOOP("InputProblem", "Please enter name.")},
    {InputProblem::NoDay, QT_TRANSLATE_NOOP("InputProblem", "Please enter birth day.")},
    {InputProblem::NoMonth, QT_TRANSLATE_NOOP("InputProblem", "Please enter birth month.")},
    {InputProblem::NoYear, QT_TRANSLATE_NOOP("InputProblem", "Please enter birth year.")},
    {InputProblem::BadDay, QT_TRANSLATE_NOOP("InputProblem", "Please enter a valid birth day.")},
    {InputProblem::BadMonth,
     QT_TRANSLATE_NOOP("InputProblem", "Please enter a valid birth month.")},
    {InputProblem::BadYear, QT_TRANSLATE_NOOP("InputProblem", "Please enter a valid birth year.")},
    {InputProblem::NoPartnerName, QT_TRANSLATE_NOOP("InputProblem", "Please enter partners name.")},
    {InputProblem::NoPartnerDay,
     QT_TRANSLATE_NOOP("InputProblem", "Please enter partners birth day.")},
    {InputProblem::NoPartnerMonth,
     QT_TRANSLATE_NOOP("InputProblem", "Please enter partners birth month.")},
    {InputProblem::NoPartnerYear,
     QT_TRANSLATE_NOOP("InputProblem", "Please enter partners birth year.")},
    {InputProblem::BadPartnerDay,
     QT_TRANSLATE_NOOP("InputProblem", "Please enter a valid partners birth day.")},
    {InputProblem::BadPartnerMonth,
     QT_TRANSLATE_NOOP("InputProblem", "Please enter a valid partners birth month.")},
    {InputProblem::BadPartnerYear,
     QT_TRANSLATE_NOOP("InputProblem", "Please enter a valid partners birth year.")},
    {InputProblem::NotAnInteger,
     QT_TRANSLATE_NOOP("InputProblem", "'%1' is not a valid integer value")},
    {InputProblem::NoBox4,
     QT_TRANSLATE_NOOP("InputProblem", "Please enter number, or press cancel.")},
};

} // namespace

bool isErrorProblem(InputProblem problem)
{
    return problem == InputProblem::NotAnInteger;
}

QString inputProblemText(InputProblem problem, const QString &problemText)
{
    for (const auto &[code, text] : Texts) {
        if (code != problem)
            continue;
        QString message = QCoreApplication::translate("InputProblem", text);
        // Only this kind has a %1 to fill: with "abc" the text becomes "'abc' is not a valid
        // integer value" before errorBoxText gets it.
        if (isErrorProblem(problem))
            return errorBoxText(message.arg(problemText));
        return message;
    }
    // A code without a row in the table ends here with an empty text.
    return {};
}

QString inputProblemText(const amuletta::AmuletCheck &check)
{
    if (!check.problem)
        return {};
    return inputProblemText(*check.problem, QString::fromStdString(check.problemText));
}

void showInputProblem(const amuletta::AmuletCheck &check)
{
    // Returning early keeps an empty box from appearing when the check found nothing, and makes
    // the dereference below valid.
    if (!check.problem)
        return;
    if (isErrorProblem(*check.problem))
        showErrorBox(inputProblemText(check));
    else
        showMessage(inputProblemText(check));
}
