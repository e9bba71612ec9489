/*
 * Hands the notes to ErrorLogFile unchanged, under one fixed caption.
 */
#include "core/news/NewsLog.h"

#include "core/ErrorLogFile.h"

void NewsLog::append(const QStringList &notes)
{
    ErrorLogFile::append(notes, QStringLiteral("دریافت خبرنامه های جدید"));
}
