#pragma once

#include <QString>

class QWidget;
struct AppContext;

// "دريافت اطلاعات": restores a backup archive over the data. The archive is opened with the
// built-in password (or, when that fails, with one the user types) and every statement checked
// before anything changes; a bad archive is reported with its cause and changes nothing. The
// user confirms the replacement (and, when the archive's start-up password differs from the
// current one, says which to keep), a snapshot of the database is taken, and the replay runs with
// the progress window showing statements done. The caller refreshes the main window when it
// returns true.
namespace RestoreCommand {

inline const QString ProgressCaption = QStringLiteral("دریافت اطلاعات");
inline const QString ProgressText = QStringLiteral("در حال دریافت اطلاعات از فایل\nلطفا منتظر بمانید");
inline const QString PasswordPrompt = QStringLiteral("رمز نسخه پشتیبان:");
inline const QString BackupFilter = QStringLiteral("پرونده پشتیبان (*.zip)");

// Lets the user choose an archive (BackupFilter), then restores it; false when
// cancelled or nothing was restored.
bool chooseAndRestore(AppContext &context, QWidget *parent);

// Restores the archive at archivePath; true when the data was replaced.
bool restoreFrom(AppContext &context, QWidget *parent, const QString &archivePath);

} // namespace RestoreCommand
