#pragma once

#include <QString>
#include <QStringList>

// The one form of the program's log files: one line per message, "message; Solar Hijri date;
// hh:mm:ss; caption", UTF-8, each ended by CR LF, appended. The caption names the window (or the
// job) the line comes from and may be empty.
namespace LogLines {

// Appends one line per message to the file at path, all stamped with the same moment
// (Clock::now()). A file that cannot be written never loses them: the lines and the reason go to
// standard error.
void append(const QString &path, const QStringList &messages, const QString &caption);

} // namespace LogLines
