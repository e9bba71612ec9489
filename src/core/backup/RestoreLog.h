#pragma once

#include <QStringList>

// What a restore did beyond inserting rows, one line each in the error log (ErrorLog.log in the
// data folder), in the log's own form: message; Solar Hijri date; hh:mm:ss; the window's caption
// ("دريافت اطلاعات"). The engine writes these itself because kelvaro-cli restores without the
// windows' error reporter.
namespace RestoreLog {

// False when the log cannot be written.
bool append(const QStringList &notes);

} // namespace RestoreLog
