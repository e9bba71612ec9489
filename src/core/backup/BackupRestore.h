#pragma once

#include "core/backup/BackupArchive.h"
#include "core/backup/DatabaseRestore.h"

#include <QString>
#include <QStringList>

class Database;

// Restoring a backup archive, in the steps the window and kelvaro-cli both go through, so that
// their checks, snapshot and messages are the same:
//   1. open(): read the archive's statement file (with databasePassword, then any password of the
//      user's own) and check every statement and row; nothing changes.
//   2. the caller asks the user, or asks for a password when that was what failed; when the
//      archive's start-up password differs from the current one, it says so and asks which to
//      keep (passwordNotice()).
//   3. run(): snapshot the database, replay in one transaction, log what it settled.
namespace BackupRestore {

inline const QString ConfirmMessage = QStringLiteral(
    "اطلاعات فعلی با اطلاعات نسخه پشتیبان جایگزین می‌شود. ادامه می‌دهید؟");
inline const QString SuccessMessage = QStringLiteral("اطلاعات با موفقیت از فایل دریافت شد.");
inline const QString FailureMessage = QStringLiteral("خطا در دریافت اطلاعات از نسخه پشتیبان");
inline const QString SnapshotMessage = QStringLiteral("اطلاعات پیش از دریافت در این فایل نگه داشته شد: %1");
inline const QString RefusedMessage = QStringLiteral("نسخه پشتیبان پذیرفته نشد و اطلاعات تغییری نکرد.");

// Said before a restore whose start-up password differs from the current one; the current one
// stays unless the user chooses the archive's.
inline const QString ArchiveHasPasswordNotice =
    QStringLiteral("نسخه پشتیبان رمز ورود دیگری برای شروع برنامه دارد.");
inline const QString ArchiveHasNoPasswordNotice =
    QStringLiteral("نسخه پشتیبان رمز ورودی برای شروع برنامه ندارد.");
inline const QString KeepPasswordQuestion =
    QStringLiteral("رمز ورود کنونی نگه داشته شود؟\n«خیر»: وضعیت رمز ورود نسخه پشتیبان گرفته "
                   "می‌شود.");

// What open() found. The statement file itself is not kept: run() reads the archive again.
struct Opened
{
    QString archivePath;
    BackupArchive::Entry entry;
    DatabaseRestore::Check check;
    DatabaseRestore::StartupPassword currentPassword;

    bool ok() const { return entry.status == BackupArchive::Entry::Status::Ok && check.refusal.isEmpty(); }
    bool needsPassword() const { return entry.status == BackupArchive::Entry::Status::WrongPassword; }
    // Why it cannot be restored: the archive's fault, or the refused statement; empty when ok.
    QString problem() const;
    // The archive would replace or remove the start-up password.
    bool passwordDiffers() const { return check.startupPassword != currentPassword; }
    // What the archive holds instead, for the question before the restore; empty when the same.
    QString passwordNotice() const;
};

// userPassword is tried after databasePassword when it is not empty.
Opened open(Database &db, const QString &archivePath, const QString &userPassword = {});

struct Done
{
    QString snapshotPath;
    DatabaseRestore::Report report;
};

// Throws DbError (RestoreRefused for a refused statement) after rolling back; the snapshot
// stays either way.
Done run(Database &db, const Opened &opened, const DatabaseRestore::Progress &progress = {},
         const DatabaseRestore::Options &options = {});

} // namespace BackupRestore
