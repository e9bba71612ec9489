#pragma once

#include <QString>

class QWidget;
struct AppContext;

inline const QString BackupExitQuestionText =
    QStringLiteral("آیا قبل از خروج مایل به دریافت نسخه پشتیبان هستید؟");

// The question when the program closes, asked only while the RemindBackUp preference is on:
// Yes opens the backup window and then lets the program close (also when no backup was
// taken), No closes, Cancel keeps the program open. Returns whether closing may go on.
bool askBackupBeforeExit(AppContext &context, QWidget *parent);
