#include "core/DisplaySettings.h"

#include "core/Settings.h"

namespace {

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
    options.persianDigits = Settings::value(Settings::Key::PersianDigits) != flag(false);
    options.tomans = Settings::value(Settings::Key::Tomans) == flag(true);
    return options;
}

void storeDisplayOptions(const DisplayFormat::Options &options)
{
    Settings::setValue(Settings::Key::PersianDigits, flag(options.persianDigits));
    Settings::setValue(Settings::Key::Tomans, flag(options.tomans));
}
