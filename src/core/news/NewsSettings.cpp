#include "core/news/NewsSettings.h"

#include "core/Settings.h"

namespace {
// Host names are case-blind; a port makes another server.
QString plainLoginName(const QString &host)
{
    return QStringLiteral("Feed Plain Login ") + host.trimmed().toLower();
}
} // namespace

NewsSettings NewsSettings::read()
{
    const QString host = readRegValue(SettingsKey, HostName).trimmed();
    return {host, readRegValue(SettingsKey, UserName), settingOr(PasswordName, DefaultPassword),
            plainLoginFor(host)};
}

NewsSettings::PlainLogin NewsSettings::plainLoginFor(const QString &host)
{
    const QString answer = readRegValue(SettingsKey, plainLoginName(host));
    if (answer == u'1')
        return PlainLogin::Allowed;
    if (answer == u'0')
        return PlainLogin::Refused;
    return PlainLogin::Unasked;
}

void NewsSettings::rememberPlainLogin(const QString &host, PlainLogin answer)
{
    if (answer == PlainLogin::Unasked) {
        removeRegValue(SettingsKey, plainLoginName(host));
        return;
    }
    writeRegValue(SettingsKey, plainLoginName(host),
                  answer == PlainLogin::Allowed ? QStringLiteral("1") : QStringLiteral("0"));
}
