/*
 * Leads the user from choosing an archive to a finished restore. chooseAndRestore() finds the path
 * and hands it to restoreFrom(), which passes a row of gates: opening, password, confirmation and
 * the choice of start-up password. Each gate can return false before BackupRestore::run() is
 * called. The run itself happens under a progress window and a wait cursor, and both are taken
 * down before a result is shown.
 */
#include "forms/backup/RestoreCommand.h"

#include "core/DataFolder.h"
#include "core/LeftToRight.h"
#include "core/Settings.h"
#include "core/backup/BackupRestore.h"
#include "db/DbError.h"
#include "forms/backup/ProcessWindow.h"
#include "ui/AppContext.h"
#include "ui/ErrorReporter.h"
#include "ui/FileDialog.h"
#include "ui/MessageDlgRtl.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>

namespace {

// The password of the user's own, asked once when the built-in one does not open the archive;
// empty when the user cancels.
QString askPassword(QWidget *parent)
{
    QInputDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("dlgBackupPassword"));
    dialog.setWindowTitle(RestoreCommand::ProgressCaption);
    dialog.setLabelText(RestoreCommand::PasswordPrompt);
    dialog.setTextEchoMode(QLineEdit::Password);
    dialog.setOkButtonText(QStringLiteral("تائید"));
    dialog.setCancelButtonText(QStringLiteral("انصراف"));
    // Cancel and an OK on an empty box give the same empty text, which restoreFrom() takes as
    // giving up.
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

} // namespace

bool RestoreCommand::chooseAndRestore(AppContext &context, QWidget *parent)
{
    // Starts where backups were last set to go, or in the data folder when no backup folder is
    // stored.
    QString start = Settings::stored(Settings::Key::BackupFolder);
    if (start.isEmpty())
        start = dataFolder();
    const QString path = FileDialog::openFileName(parent, ProgressCaption, start, BackupFilter);
    return !path.isEmpty() && restoreFrom(context, parent, path);
}

bool RestoreCommand::restoreFrom(AppContext &context, QWidget *parent, const QString &archivePath)
{
    BackupRestore::Opened opened = BackupRestore::open(context.db, archivePath);
    if (opened.needsPassword()) {
        const QString password = askPassword(parent);
        if (password.isEmpty())
            return false;
        // The typed password gets a single try: if the archive still does not open, the check
        // below reports the problem and the restore ends.
        opened = BackupRestore::open(context.db, archivePath, password);
    }
    if (!opened.ok()) {
        MessageDlgRtl(opened.problem(), MsgKind::Error, MsgButton::Ok);
        return false;
    }
    if (MessageDlgRtl(BackupRestore::ConfirmMessage, MsgKind::Confirmation, MsgButton::Yes | MsgButton::No) !=
        MsgResult::Yes)
        return false;
    // The archive would replace or remove the start-up password: the user decides, and the
    // current one stays unless the archive's is chosen.
    DatabaseRestore::Options options;
    if (opened.passwordDiffers()) {
        const MsgResult answer =
            MessageDlgRtl(opened.passwordNotice() + u'\n' + BackupRestore::KeepPasswordQuestion,
                          MsgKind::Confirmation, MsgButton::Yes | MsgButton::No | MsgButton::Cancel);
        // Cancel, or any answer but Yes and No, gives up the whole restore rather than choosing a
        // password for the user.
        if (answer != MsgResult::Yes && answer != MsgResult::No)
            return false;
        // Yes to the question means keeping the current password. When the passwords do not
        // differ, the options keep their defaults.
        options.keepStartupPassword = answer == MsgResult::Yes;
    }

    ProcessWindow progress(ProgressCaption, ProgressText, parent);
    progress.show();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Lets the progress window appear before run() takes over the thread.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Declared outside the try block because the snapshot's path is needed for the message after
    // it.
    BackupRestore::Done restored;
    try {
        restored = BackupRestore::run(
            context.db, opened,
            [&progress](qint64 done, qint64 total) {
                progress.showProgress(done, total);
                // Keeps the windows painted between statements, with user input held back so that
                // no other command can start during the restore.
                QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            },
            options);
    } catch (const std::exception &) {
        // Override cursors stack, so the one set above needs exactly one restore on each way out.
        // The progress window stays on top and could cover the error message, so it is hidden
        // first.
        QApplication::restoreOverrideCursor();
        progress.hide();
        context.errorReporter.reportException(BackupRestore::FailureMessage, true);
        return false;
    }
    QApplication::restoreOverrideCursor();
    progress.hide();
    // Where the data as it was went, so that restoring the wrong archive can be undone.
    MessageDlgRtl(BackupRestore::SuccessMessage + u'\n' +
                      BackupRestore::SnapshotMessage.arg(leftToRightIsolate(restored.snapshotPath)),
                  MsgKind::Information, MsgButton::Ok);
    return true;
}
