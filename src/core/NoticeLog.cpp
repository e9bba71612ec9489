/*
 * Only chooses the file; the stamping, the writing and the fallback to standard error are
 * LogLines' work.
 */
#include "core/NoticeLog.h"

#include "core/DataFolder.h"
#include "core/LogLines.h"

using namespace Qt::StringLiterals;

QString NoticeLog::path()
{
    return dataFilePath(u"NoticeLog.log"_s);
}

void NoticeLog::append(const QStringList &notices, const QString &caption)
{
    LogLines::append(path(), notices, caption);
}
