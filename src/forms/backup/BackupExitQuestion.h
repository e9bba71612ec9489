#pragma once

#include <QString>

class QWidget;
struct AppContext;

inline const QString BackupExitQuestionText =
    QStringLiteral("آیا قبل از خروج مایل به دریافت نسخه پشتیبان هستید؟");

// The question when the program closes, asked only while the RemindBackUp preference is on:
// Yes opens the backup window and lets the program close once it wrote a backup; when it did not
// (the backup failed, or the window was closed) the question comes again. No closes, Cancel
// keeps the program open. Returns whether closing may go on.
bool askBackupBeforeExit(AppContext &context, QWidget *parent);
