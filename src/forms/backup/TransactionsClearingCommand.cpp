#include "forms/backup/TransactionsClearingCommand.h"

#include "core/backup/TransactionsClearing.h"
#include "ui/AppContext.h"
#include "ui/ErrorReporter.h"
#include "ui/MessageDlgRtl.h"

bool TransactionsClearingCommand::run(AppContext &context)
{
    if (MessageDlgRtl(Question, mtConfirmation, mbYesNo) != mrYes)
        return false;
    if (MessageDlgRtl(Warning, mtWarning, mbYesNo) != mrYes)
        return false;
    QString snapshot;
    try {
        snapshot = TransactionsClearing::deleteAll(context.db);
    } catch (const std::exception &) {
        context.errorReporter.reportException(FailureMessage, true);
        return false;
    }
    MessageDlgRtl(DoneMessage + u'\n' + snapshot, mtInformation, mbOK);
    return true;
}
