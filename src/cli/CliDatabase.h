#pragma once

#include "calendar/SolarHijriCalendar.h"
#include "core/InstanceLock.h"
#include "db/Database.h"

#include <QDateTime>
#include <QString>

#include <memory>

class CliIo;

// The database of the data folder as kelvaro-cli commands open it: the one place where a
// command that writes takes the instance lock the window holds, so that a script never changes
// the file under an open window. A command that only reads runs beside the window; opening a
// missing database (which creates it) or one of an older schema (which upgrades it) writes, and
// so takes the lock as well. A command that reads while a writer (a restore) holds the file waits
// for it, with a message.
class CliDatabase
{
public:
    enum class Access
    {
        Read,
        Write,
    };

    // Refused while the window (or another writer) holds the data folder.
    static inline const QString LockedMessage =
        QStringLiteral("برنامه کنترل و مدیریت پول هم اکنون باز است؛ برای تغییر اطلاعات ابتدا آن را ببندید.");
    static inline const QString FolderNotWritableMessage = QStringLiteral("پوشه اطلاعات قابل نوشتن نیست: %1");
    static inline const QString OpenFailedMessage = QStringLiteral("پایگاه داده باز نشد: %1");
    // Shown once when a command that reads finds the file locked by a writer.
    static inline const QString WaitingMessage =
        QStringLiteral("اطلاعات در حال نوشته شدن است (برای نمونه دریافت نسخهٔ پشتیبان)؛ تا پایان آن صبر "
                       "می‌کنم…");
    // How long a command that reads waits for a writer: a restore of a large household takes
    // well under a minute, and a script is better served by a late answer than by a refusal.
    static constexpr int ReaderPatienceMs = 10 * 60 * 1000;
    // A lock another host left is taken over only when the command line asks for it, placed
    // before the command: kelvaro-cli --take-over-lock <command> ...
    static inline const QString TakeOverLockOption = QStringLiteral("--take-over-lock");
    // The lock another host left, naming the host and when it was taken.
    static QString foreignLockMessage(const QString &host, const QDateTime &since)
    {
        return QStringLiteral(
                   "پوشه اطلاعات در اختیار برنامه روی رایانه «%1» است که از %2 ساعت %3 آن را گرفته "
                   "است؛ اگر آن برنامه دیگر باز نیست، فرمان را با %4 پیش از نام فرمان دوباره اجرا کنید.")
            .arg(host, dateToSolarHijriText(since.date()), since.time().toString(QStringLiteral("hh:mm")),
                 TakeOverLockOption);
    }
    static void setTakeOverForeignLock(bool takeOver);

    // Opens the database for the access asked; false with the Persian reason on standard error
    // when the lock or the file cannot be had.
    bool open(Access access, CliIo &io);

    Database &db() { return m_db; }

private:
    bool takeLock(CliIo &io);

    std::unique_ptr<InstanceLock> m_lock;
    Database m_db;
};
