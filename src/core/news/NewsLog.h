#pragma once

#include <QStringList>

// What a fetch of the newsletter skipped and why it ended early, one line each in the error log
// (ErrorLog.log in the data folder) in the log's own form: message; Solar Hijri date; hh:mm:ss;
// the caption "دریافت خبرنامه های جدید". The fetch itself stays quiet; the engine writes these
// because kelvaro-cli fetches without the windows' error reporter.
namespace NewsLog {

// False when the log cannot be written.
bool append(const QStringList &notes);

} // namespace NewsLog
