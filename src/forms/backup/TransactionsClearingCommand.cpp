/*
 * Deletes the transactions after two separate confirmations, where any answer but Yes stops before
 * the database is touched. TransactionsClearing::deleteAll() does the work and returns the
 * snapshot's path, which doneText() puts into the closing message.
 */
#include "forms/backup/TransactionsClearingCommand.h"

#include "core/backup/TransactionsClearing.h"
#include "ui/AppContext.h"
#include "ui/ErrorReporter.h"
#include "ui/MessageDlgRtl.h"

QString TransactionsClearingCommand::doneText(const QString &snapshotPath)
{
    // Left-to-right isolate (U+2066) up to the pop of the isolate (U+2069).
    return DoneMessage + u'\n' + QChar(0x2066) + snapshotPath + QChar(0x2069);
}

bool TransactionsClearingCommand::run(AppContext &context)
{
    if (MessageDlgRtl(Question, MsgKind::Confirmation, MsgButton::Yes | MsgButton::No) != MsgResult::Yes)
        return false;
    if (MessageDlgRtl(Warning, MsgKind::Warning, MsgButton::Yes | MsgButton::No) != MsgResult::Yes)
        return false;
    // Declared outside the try block so that the path is still there for the message, which is
    // shown only when nothing was thrown.
    QString snapshot;
    try {
        snapshot = TransactionsClearing::deleteAll(context.db);
    } catch (const std::exception &) {
        context.errorReporter.reportException(FailureMessage, true);
        return false;
    }
    MessageDlgRtl(doneText(snapshot), MsgKind::Information, MsgButton::Ok);
    return true;
}
