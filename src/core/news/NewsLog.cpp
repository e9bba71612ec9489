/*
 * Sends failure notes to the error log and skipped names to the notice log, under one shared
 * caption.
 */
#include "core/news/NewsLog.h"

#include "core/ErrorLogFile.h"
#include "core/NoticeLog.h"

namespace {
const QString Caption = QStringLiteral("دریافت خبرنامه‌های جدید");
}

void NewsLog::append(const QStringList &notes)
{
    ErrorLogFile::append(notes, Caption);
}

void NewsLog::appendSkipped(const QStringList &skipped)
{
    NoticeLog::append(skipped, Caption);
}
