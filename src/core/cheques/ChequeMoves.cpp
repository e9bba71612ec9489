#include "core/cheques/ChequeMoves.h"

#include "core/StepName.h"
#include "core/cheques/ChequeReminders.h"
#include "core/cheques/Cheques.h"
#include "core/transactions/TransactionOrigin.h"
#include "core/transactions/TransactionStore.h"
#include "db/DataHelpers.h"
#include "db/Database.h"
#include "db/DbError.h"

namespace ChequeMoves {

namespace {

ChequeStatus targetOf(Move move)
{
    switch (move) {
    case Move::Pass:
        return ChequeStatus::Passed;
    case Move::Return:
        return ChequeStatus::Returned;
    case Move::MakeVoid:
        return ChequeStatus::Void;
    case Move::BackInProgress:
        break;
    }
    // BackInProgress breaks out of the switch to this return, which also gives a defined result
    // for a value outside the enum.
    return ChequeStatus::InProgress;
}

QString questionStart(Move move)
{
    switch (move) {
    case Move::Pass:
        return QStringLiteral("آیا مایل به پاس کردن چک شماره ");
    case Move::Return:
        return QStringLiteral("آیا مایل به برگشت کردن چک شماره ");
    case Move::MakeVoid:
        return QStringLiteral("آیا مایل به باطل کردن چک شماره ");
    case Move::BackInProgress:
        break;
    }
    return QStringLiteral("آیا مایل به تغییر وضیت چک شماره ");
}

// What the move did, as the undo command names it.
QString stepAction(Move move)
{
    switch (move) {
    case Move::Pass:
        return QStringLiteral("پاس کردن چک");
    case Move::Return:
        return QStringLiteral("برگشت کردن چک");
    case Move::MakeVoid:
        return QStringLiteral("باطل کردن چک");
    case Move::BackInProgress:
        break;
    }
    return QStringLiteral("در جریان کردن چک");
}

// Writes the automatic expense of a passed cheque and returns its TransId.
QString writePass(Database &db, const Cheques::ChequeRow &cheque)
{
    TransactionInput pass;
    pass.type = TransactionType::Payment;
    pass.title = passTitle(cheque);
    pass.date = cheque.chkDate;
    pass.amount = cheque.chkAmount;
    pass.payerId = cheque.chkAccId;
    pass.receiverId = cheque.chkReceiverId;
    pass.groupCode = cheque.chkGrpCode;
    return TransactionStore::insertAutomatic(db, pass);
}

int reminderDays(const Cheques::ChequeRow &cheque)
{
    bool known = false;
    const int days = cheque.chkReminderDay.toInt(&known);
    return known ? days : Cheques::DefaultReminderDays;
}

// A null transId clears the link to the expense; status and link change in one statement and so
// cannot disagree.
void setStatus(Database &db, const QString &chequeId, ChequeStatus status, const QVariant &transId)
{
    db.exec(QStringLiteral("UPDATE Checks SET ChkStatus = ?, ChkTransId = ? WHERE ChkID = ?"),
            {int(status), transId, sqlId(chequeId)});
}

} // namespace

QString passTitle(const Cheques::ChequeRow &cheque)
{
    return QStringLiteral("چک شماره ") + cheque.chkNo + QStringLiteral(" بابت ") + cheque.chkBabat;
}

bool allowed(Move move, ChequeStatus from)
{
    // A passed cheque cannot go straight to returned or void: it first goes back to in progress,
    // which deletes its expense. Without this rule the expense would stay behind while setStatus
    // cleared its key.
    const bool inProgress = from == ChequeStatus::InProgress;
    return move == Move::BackInProgress ? !inProgress : inProgress;
}

QString question(Move move, const QString &chequeNo, const QString &chequeDate)
{
    const QString end =
        move == Move::BackInProgress ? QStringLiteral(" به درجریان هستید؟") : QStringLiteral(" هستید؟");
    return questionStart(move) + chequeNo + QStringLiteral(" مورخ ") + chequeDate + end;
}

Outcome apply(Database &db, const QString &chequeId, Move move)
{
    DbTransaction transaction(
        db, stepName(stepAction(move), lookupField(db, QStringLiteral("Checks"), QStringLiteral("ChkID"),
                                                   QStringLiteral("ChkNo"), sqlId(chequeId))));
    const std::optional<Cheques::ChequeRow> cheque = Cheques::cheque(db, chequeId);
    if (!cheque)
        throw DbError(Cheques::MissingChequeMessage, QStringLiteral("cheque ") + chequeId);
    if (!allowed(move, cheque->chkStatus))
        return Outcome::NotAllowed;

    if (move == Move::BackInProgress) {
        // Only the automatic row the pass wrote goes; a hand-written row is never touched.
        if (!cheque->chkTransId.isEmpty())
            db.exec(QStringLiteral("DELETE FROM Transactions WHERE TransId = ? AND IsAuto = ?"),
                    {sqlId(cheque->chkTransId), TransactionOriginCode::stored(TransactionOrigin::Automatic)});
        setStatus(db, chequeId, ChequeStatus::InProgress, QVariant());
        // In progress again, so due again: the reminder that leaving progress removed comes back.
        if (cheque->chkIsReminder == QLatin1String("1")) {
            ChequeReminders::removeAll(db, chequeId);
            ChequeReminders::add(db, *cheque, reminderDays(*cheque));
        }
    } else {
        const QVariant transId = move == Move::Pass ? sqlId(writePass(db, *cheque)) : QVariant();
        setStatus(db, chequeId, targetOf(move), transId);
        ChequeReminders::removeAll(db, chequeId);
    }
    transaction.commit();
    return Outcome::Done;
}

} // namespace ChequeMoves
