#include "core/ErrorLogFile.h"

#include "core/DataFolder.h"
#include "core/LogLines.h"

using namespace Qt::StringLiterals;

QString ErrorLogFile::path()
{
    return dataFilePath(u"ErrorLog.log"_s);
}

void ErrorLogFile::append(const QStringList &messages, const QString &caption)
{
    LogLines::append(path(), messages, caption);
}
