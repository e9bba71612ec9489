/*
 * Reads the server's settings and keeps the plain login answer separately for each server.
 * Reading, saving and removing an answer all go through serverName(), so " FTP.Example.com" and
 * "ftp.example.com" share one.
 */
#include "core/news/NewsSettings.h"

#include "core/Settings.h"

namespace {
// Host names are case-blind; a port makes another server.
QString serverName(const QString &host)
{
    return host.trimmed().toLower();
}
} // namespace

NewsSettings NewsSettings::read()
{
    const QString host = Settings::stored(Settings::Key::FeedHost).trimmed();
    return {host, Settings::stored(Settings::Key::FeedUser), Settings::value(Settings::Key::FeedPassword),
            plainLoginFor(host)};
}

NewsSettings::PlainLogin NewsSettings::plainLoginFor(const QString &host)
{
    const QString answer = Settings::stored(Settings::Key::FeedPlainLogin, serverName(host));
    if (answer == u'1')
        return PlainLogin::Allowed;
    if (answer == u'0')
        return PlainLogin::Refused;
    // A missing entry and any text other than "1" or "0" count as not asked yet.
    return PlainLogin::Unasked;
}

void NewsSettings::rememberPlainLogin(const QString &host, PlainLogin answer)
{
    if (answer == PlainLogin::Unasked) {
        // Unasked has no stored form: removing the entry is what makes plainLoginFor() return it
        // again.
        Settings::remove(Settings::Key::FeedPlainLogin, serverName(host));
        return;
    }
    Settings::setValue(Settings::Key::FeedPlainLogin,
                       answer == PlainLogin::Allowed ? QStringLiteral("1") : QStringLiteral("0"),
                       serverName(host));
}
