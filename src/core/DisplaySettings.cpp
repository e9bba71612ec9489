#include "core/DisplaySettings.h"

#include "core/Settings.h"

namespace {
const QString PersianDigitsName = QStringLiteral("PersianDigits");
const QString TomansName = QStringLiteral("Tomans");

QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}
} // namespace

DisplayFormat::Options storedDisplayOptions()
{
    DisplayFormat::Options options;
    // Anything but "0" keeps the default on, anything but "1" the default off: a hand-edited
    // value falls back to the default.
    options.persianDigits = settingOr(PersianDigitsName, flag(true)) != flag(false);
    options.tomans = settingOr(TomansName, flag(false)) == flag(true);
    return options;
}

void storeDisplayOptions(const DisplayFormat::Options &options)
{
    writeRegValue(SettingsKey, PersianDigitsName, flag(options.persianDigits));
    writeRegValue(SettingsKey, TomansName, flag(options.tomans));
}
