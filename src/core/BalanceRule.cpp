/*
 * Derives the sign of a side in one place and applies it to numbers and to SQL text alike.
 */
#include "core/BalanceRule.h"

namespace BalanceRule {

int sign(Side side)
{
    return side == Side::Payer ? -1 : 1;
}

double signedAmount(Side side, double amount)
{
    return sign(side) * amount;
}

QString signedAmountSql(Side side, const QString &amountExpression)
{
    // The brackets put the minus over the whole expression: a + b becomes -(a + b).
    return (sign(side) < 0 ? QStringLiteral("-(") : QStringLiteral("(")) + amountExpression + u')';
}

QString accountColumn(Side side)
{
    return side == Side::Payer ? QStringLiteral("AccIDPayer") : QStringLiteral("AccIdReceiver");
}

} // namespace BalanceRule
