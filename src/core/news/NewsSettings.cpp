/*
 * Trims only the host, so one made of blanks reads as empty.
 */
#include "core/news/NewsSettings.h"

#include "core/Settings.h"

NewsSettings NewsSettings::read()
{
    return {readRegValue(SettingsKey, HostName).trimmed(), readRegValue(SettingsKey, UserName),
            settingOr(PasswordName, DefaultPassword)};
}
