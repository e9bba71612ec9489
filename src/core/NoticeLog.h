#pragma once

#include <QString>
#include <QStringList>

// The notice log, NoticeLog.log in the data folder, in the form of LogLines: what the program
// skipped or set aside on purpose (a newsletter file it would not take, a hand-edited setting it
// could not read). These are no faults, so they stay out of the error log and never bring up its
// "send us the log" notice, yet remain for whoever wants to know why something did not appear.
namespace NoticeLog {

// Full path of the log file.
QString path();

// Appends one line per notice, all stamped with the same moment; see LogLines::append.
void append(const QStringList &notices, const QString &caption);

} // namespace NoticeLog
