#pragma once

#include <QStringList>

// Why a fetch of the newsletter ended early, one line each in the error log (see ErrorLogFile),
// and what it skipped, in the notice log (see NoticeLog), both under the caption
// "دریافت خبرنامه های جدید". The fetch itself stays quiet; the engine writes these because
// kelvaro-cli fetches without the windows' error reporter.
namespace NewsLog {

void append(const QStringList &notes);

// Names left out on purpose are no fault: they must not bring up the error-log notice.
void appendSkipped(const QStringList &skipped);

} // namespace NewsLog
