#pragma once

#include <QString>

// Where the newsletter comes from: the publisher's FTP server, its account and the folder of
// the messages. Host, user and password are settings ("Feed Host", "Feed User",
// "Feed Password"); the host may carry a port ("ftp.example.com:2121"). Nothing is fetched
// while the host is empty. The password read here is the settings file's; the FTP client's side
// (net/FeedServerSettings) prefers the desktop's secret store.
struct NewsSettings
{
    // The password's name in the desktop's secret store.
    static inline const QString PasswordName = QStringLiteral("Feed Password");
    static inline const QString Folder = QStringLiteral("/httpdocs/kvr/feed");

    // Whether the password may go to a server that offers no TLS, as the user answered for that
    // server ("Feed Plain Login <host>": "1" allowed, "0" refused, missing never asked).
    enum class PlainLogin
    {
        Unasked,
        Allowed,
        Refused,
    };

    QString host;
    QString user;
    QString password;
    PlainLogin plainLogin = PlainLogin::Unasked;

    // The stored values, the password falling back to its default.
    static NewsSettings read();

    static PlainLogin plainLoginFor(const QString &host);
    static void rememberPlainLogin(const QString &host, PlainLogin answer);
};

// Said instead of fetching while no server is set.
inline const QString NoNewsServerMessage =
    QStringLiteral("نشانی سرور خبرنامه در تنظیمات برنامه (زبانه «خبرنامه») ثبت نشده است.");
