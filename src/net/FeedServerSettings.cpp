/*
 * Lays the secret store over the settings file: read lets a non-empty password from the store
 * replace the one NewsSettings read, and write tries the store before the file.
 */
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
    Settings::setValue(Settings::Key::FeedHost, host.trimmed());
    Settings::setValue(Settings::Key::FeedUser, user);
    if (password.isNull())
        return;
    if (password.isEmpty()) {
        // Both places are cleared, since read would otherwise find the copy left in the other.
        SecretStore::remove(NewsSettings::PasswordName);
        Settings::remove(Settings::Key::FeedPassword);
        return;
    }
    if (SecretStore::store(NewsSettings::PasswordName, QStringLiteral("Kelvaro newsletter server password"),
                           password)) {
        // The file's copy goes only after the store has accepted the password, so a refusal loses
        // nothing.
        Settings::remove(Settings::Key::FeedPassword);
        return;
    }
    Settings::setValue(Settings::Key::FeedPassword, password);
}
