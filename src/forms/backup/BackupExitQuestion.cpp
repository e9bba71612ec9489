/*
 * Asks about a backup as part of closing the program; exec() holds the closing up until the backup
 * window is done, and its result is not looked at.
 */
#include "forms/backup/BackupExitQuestion.h"

#include "forms/backup/BackupWindow.h"
#include "ui/AppContext.h"
#include "ui/MessageDlgRtl.h"
#include "ui/Preferences.h"

bool askBackupBeforeExit(AppContext &context, QWidget *parent)
{
    if (!context.preferences.remindBackup)
        return true;
    switch (MessageDlgRtl(BackupExitQuestionText, mtConfirmation, mbYesNoCancel)) {
    case mrYes: {
        BackupWindow window(context, parent);
        window.exec();
        return true;
    }
    case mrNo:
        return true;
    default:
        return false;
    }
}
