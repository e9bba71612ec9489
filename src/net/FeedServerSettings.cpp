#include "net/FeedServerSettings.h"

#include "core/Settings.h"
#include "net/SecretStore.h"

NewsSettings FeedServerSettings::read()
{
    NewsSettings settings = NewsSettings::read();
    if (const std::optional<QString> kept = SecretStore::lookup(NewsSettings::PasswordName);
        kept && !kept->isEmpty())
        settings.password = *kept;
    return settings;
}

void FeedServerSettings::write(const QString &host, const QString &user, const QString &password)
{
    writeRegValue(SettingsKey, NewsSettings::HostName, host.trimmed());
    writeRegValue(SettingsKey, NewsSettings::UserName, user);
    if (password.isNull())
        return;
    if (password.isEmpty()) {
        SecretStore::remove(NewsSettings::PasswordName);
        removeRegValue(SettingsKey, NewsSettings::PasswordName);
        return;
    }
    if (SecretStore::store(NewsSettings::PasswordName, QStringLiteral("Kelvaro newsletter server password"),
                           password)) {
        removeRegValue(SettingsKey, NewsSettings::PasswordName);
        return;
    }
    writePrivateRegValue(SettingsKey, NewsSettings::PasswordName, password);
}
