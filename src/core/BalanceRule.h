#pragma once

#include <QString>

// The one sign rule of every balance: an amount counts minus for the account that pays it and
// plus for the account that receives it, whatever the type of the transaction and whatever the
// kind of the account. An account on both sides of one row therefore gains nothing from it.
//
// The balance query, the monthly totals (their first fill and their triggers) and the ledger's
// running balance all take their sign from here, so that no two readers can disagree about the
// balance of the same account at the same moment.
namespace BalanceRule {

enum class Side
{
    Payer,    // AccIDPayer: the money leaves the account
    Receiver, // AccIdReceiver: the money enters the account
};

// +1 or -1.
int sign(Side side);

// The amount with the sign of the side.
double signedAmount(Side side, double amount);

// The same as an SQL expression over the amount expression given ("-(T.TransAmount)" for the
// payer, "(T.TransAmount)" for the receiver).
QString signedAmountSql(Side side, const QString &amountExpression);

// The column of Transactions that names the account on that side.
QString accountColumn(Side side);

} // namespace BalanceRule
