/*
 * Passes error messages to LogLines for a single file in the data folder, working out its path
 * afresh on each call.
 */
#include "core/ErrorLogFile.h"

#include "core/DataFolder.h"
#include "core/LogLines.h"
#include "db/SchemaFaultLog.h"

using namespace Qt::StringLiterals;

QString ErrorLogFile::path()
{
    return dataFilePath(u"ErrorLog.log"_s);
}

void ErrorLogFile::append(const QStringList &messages, const QString &caption)
{
    LogLines::append(path(), messages, caption);
}

void logSchemaFaults(const QStringList &messages)
{
    ErrorLogFile::append(messages, QString());
}
