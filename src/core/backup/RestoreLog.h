#pragma once

#include <QStringList>

// What a restore did beyond inserting rows, one line each in the error log (see ErrorLogFile)
// under the window's caption "دريافت اطلاعات". The engine writes these itself because
// kelvaro-cli restores without the windows' error reporter.
namespace RestoreLog {

void append(const QStringList &notes);

} // namespace RestoreLog
