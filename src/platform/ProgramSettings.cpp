#include "ProgramSettings.h"

std::unique_ptr<QSettings> programSettings()
{
    // Named here rather than by the application's names, which the tests'
    // programs do not share.
    return std::make_unique<QSettings>(QStringLiteral("Amuletta"), QStringLiteral("Amuletta"));
}
