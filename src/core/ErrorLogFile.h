#pragma once

#include <QString>
#include <QStringList>

// The error log, ErrorLog.log in the data folder, in the form of LogLines. It holds faults only:
// its being there makes the next start ask the user to send it in, so what the program merely
// skipped or refused goes to the notice log (NoticeLog) instead. The windows' error reporter and
// the engine's own jobs, which also run under kelvaro-cli without any window, all write through
// here so that the file keeps one form.
namespace ErrorLogFile {

// Full path of the log file.
QString path();

// Appends one line per message, all stamped with the same moment (Clock::now()). A log that
// cannot be written never hides an error: the lines and the reason go to standard error.
void append(const QStringList &messages, const QString &caption);

} // namespace ErrorLogFile
