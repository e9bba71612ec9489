#pragma once

#include <QString>

// Where the newsletter comes from: the publisher's FTP server, its account and the folder of
// the messages. Host, user and password are settings ("Feed Host", "Feed User",
// "Feed Password"); the host may carry a port ("ftp.example.com:2121"). Nothing is fetched
// while the host is empty.
struct NewsSettings
{
    static inline const QString HostName = QStringLiteral("Feed Host");
    static inline const QString UserName = QStringLiteral("Feed User");
    static inline const QString PasswordName = QStringLiteral("Feed Password");
    static inline const QString DefaultPassword = QStringLiteral("tangerines");
    static inline const QString Folder = QStringLiteral("/httpdocs/kvr/feed");

    QString host;
    QString user;
    QString password;

    // The stored values, the password falling back to its default.
    static NewsSettings read();
};

// Said instead of fetching while no server is set.
inline const QString NoNewsServerMessage =
    QStringLiteral("نشانی سرور خبرنامه در تنظیمات برنامه (Feed Host) ثبت نشده است.");
