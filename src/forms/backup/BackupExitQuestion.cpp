#include "forms/backup/BackupExitQuestion.h"

#include "forms/backup/BackupWindow.h"
#include "ui/AppContext.h"
#include "ui/MessageDlgRtl.h"
#include "ui/Preferences.h"

bool askBackupBeforeExit(AppContext &context, QWidget *parent)
{
    if (!context.preferences.remindBackup)
        return true;
    // Until a backup is written or the user decides: a backup that failed, or a window closed
    // without one, asks again rather than closing with no backup taken.
    while (true) {
        switch (MessageDlgRtl(BackupExitQuestionText, MsgKind::Confirmation,
                              MsgButton::Yes | MsgButton::No | MsgButton::Cancel)) {
        case MsgResult::Yes: {
            BackupWindow window(context, parent);
            window.exec();
            if (!window.archivePath().isEmpty())
                return true;
            break;
        }
        case MsgResult::No:
            return true;
        default:
            return false;
        }
    }
}
