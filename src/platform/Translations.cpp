#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace {

bool isEnglish(const QString &uiLanguage)
{
    return uiLanguage == QLatin1String("en") || uiLanguage.startsWith(QLatin1String("en-")) ||
           uiLanguage == QLatin1String("C");
}

// The program's catalogue for the first of the desktop's languages that has
// one, unless English comes first; English has one for its plural forms.
QTranslator *programTranslator(const QLocale &locale)
{
    for (const QString &uiLanguage : locale.uiLanguages()) {
        if (isEnglish(uiLanguage))
            break;
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(QLocale(uiLanguage), QStringLiteral("amuletta"), QStringLiteral("_"),
                             QStringLiteral(":/i18n")))
            return translator.release();
    }
    auto english = std::make_unique<QTranslator>();
    if (english->load(QStringLiteral(":/i18n/amuletta_en.qm")))
        return english.release();
    return nullptr;
}

QLocale &installedLanguage()
{
    static QLocale language(QLocale::English);
    return language;
}

} // namespace

QLocale programLanguage()
{
    return installedLanguage();
}

void installTranslations(const QLocale &locale)
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;

    QCoreApplication *application = QCoreApplication::instance();
    QTranslator *program = programTranslator(locale);
    if (!program)
        return;
    program->setParent(application);
    QCoreApplication::installTranslator(program);
    installedLanguage() = QLocale(program->language());
    if (installedLanguage().language() == QLocale::English)
        return;

    // Qt's texts in the language the program's catalogue is in, so that a
    // dialog never mixes two languages the desktop asked for.
    auto *qt = new QTranslator(application);
    if (qt->load(QLocale(program->language()), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
}
