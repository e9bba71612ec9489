#pragma once

#include <QString>

#include <optional>

// The one sign rule of every balance: an amount counts minus for the account that pays it and
// plus for the account that receives it, whatever the type of the transaction and whatever the
// kind of the account. An account on both sides of one row therefore gains nothing from it.
//
// Each side counts its own amount, in its own account's unit: what left the payer (TransAmount)
// and what reached the receiver, which differs from it only in a row between accounts of
// different units (TransAmount2, NULL when both sides share a unit; 100 dollars for 5,800,000,000
// rials).
//
// The balance query, the monthly totals (their first fill and their triggers), the ledger's
// running balance, the balances report, the statement, the search and the worth all take their
// amount and sign from here, so that no two readers can disagree about the balance of the same
// account at the same moment.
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

// The amount of a row on that side, unsigned: the payer's amount, or for the receiver the
// received amount where the row has one.
double sideAmount(Side side, double amount, const std::optional<double> &receivedAmount);
// The same with the sign of the side.
double signedSideAmount(Side side, double amount, const std::optional<double> &receivedAmount);

// The same as SQL expressions over the columns of a row named `row` (an alias such as "T", or
// "NEW" in a trigger; empty for the bare column names): "T.TransAmount" for the payer,
// "Coalesce(T.TransAmount2, T.TransAmount)" for the receiver; and that with the side's sign.
QString sideAmountSql(Side side, const QString &row = {});
QString signedSideAmountSql(Side side, const QString &row = {});

} // namespace BalanceRule
