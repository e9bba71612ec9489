#pragma once

#include <QStringList>

// What a fetch of the newsletter skipped and why it ended early, one line each in the error log
// (see ErrorLogFile) under the caption "دریافت خبرنامه های جدید". The fetch itself stays quiet;
// the engine writes these because kelvaro-cli fetches without the windows' error reporter.
namespace NewsLog {

void append(const QStringList &notes);

} // namespace NewsLog
