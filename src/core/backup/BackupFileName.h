#pragma once

#include <QDateTime>
#include <QString>

// Names of the files a backup writes.
namespace BackupFileName {

// The statement file's name for a backup taken at `now`: "B", the Solar Hijri date from its third
// character on without the slashes (1403/07/15 gives "030715"), "-", the time as hhmmss, ".brf".
QString statementFileName(const QDateTime &now);

// The archive in `folder`: the statement file's name followed by ".zip". A folder given with or
// without a closing separator gives the same path.
QString archivePath(const QString &folder, const QString &statementFileName);

} // namespace BackupFileName
