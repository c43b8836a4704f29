#include "LanguageDigits.h"

#include <algorithm>
#include <iterator>

namespace {

// The zero of each script with digits of its own, as the languages of the
// program's catalogues write it; the other nine follow it in Unicode.
struct ScriptDigits {
    QLocale::Script script;
    char16_t zero;
};
constexpr ScriptDigits OwnDigits[] = {
    {QLocale::DevanagariScript, u'\u0966'},
};

const ScriptDigits *digitsOf(const QLocale &locale)
{
    const QLocale::Script script = locale.script();
    const auto found =
        std::find_if(std::begin(OwnDigits), std::end(OwnDigits),
                     [script](const ScriptDigits &own) { return own.script == script; });
    return found == std::end(OwnDigits) ? nullptr : found;
}

QLocale &shown()
{
    static QLocale locale = QLocale::c();
    return locale;
}

} // namespace

bool hasOwnDigits(const QLocale &locale)
{
    return digitsOf(locale) != nullptr;
}

QString languageDigits(const QString &text, const QLocale &locale)
{
    const ScriptDigits *own = digitsOf(locale);
    if (!own)
        return text;
    QString result = text;
    for (QChar &character : result) {
        const char16_t code = character.unicode();
        if (code >= u'0' && code <= u'9')
            character = QChar(char16_t(own->zero + (code - u'0')));
    }
    return result;
}

void setShownDigits(const QLocale &locale)
{
    shown() = locale;
}

QLocale shownDigitsLocale()
{
    return shown();
}

QString shownDigits(const QString &text)
{
    return languageDigits(text, shown());
}
