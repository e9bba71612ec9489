/*
 * Hands the notes to ErrorLogFile under one fixed caption.
 */
#include "core/backup/RestoreLog.h"

#include "core/ErrorLogFile.h"

void RestoreLog::append(const QStringList &notes)
{
    ErrorLogFile::append(notes, QStringLiteral("دریافت اطلاعات"));
}
