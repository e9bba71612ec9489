/*
 * Derives signed amounts twice, as numbers in C++ and as SQL text, from the same sign function.
 * The side first picks its amount, then the sign is applied, so a change to one form must be made
 * in the other too.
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
    // The parentheses make the minus cover a whole expression: "A + B" becomes "-(A + B)".
    return (sign(side) < 0 ? QStringLiteral("-(") : QStringLiteral("(")) + amountExpression + u')';
}

QString accountColumn(Side side)
{
    return side == Side::Payer ? QStringLiteral("AccIDPayer") : QStringLiteral("AccIdReceiver");
}

double sideAmount(Side side, double amount, const std::optional<double> &receivedAmount)
{
    return side == Side::Receiver && receivedAmount ? *receivedAmount : amount;
}

double signedSideAmount(Side side, double amount, const std::optional<double> &receivedAmount)
{
    return signedAmount(side, sideAmount(side, amount, receivedAmount));
}

QString sideAmountSql(Side side, const QString &row)
{
    const QString prefix = row.isEmpty() ? QString() : row + u'.';
    if (side == Side::Payer)
        return prefix + QStringLiteral("TransAmount");
    // Coalesce is the SQL twin of the optional test in sideAmount.
    return QStringLiteral("Coalesce(%1TransAmount2, %1TransAmount)").arg(prefix);
}

QString signedSideAmountSql(Side side, const QString &row)
{
    return signedAmountSql(side, sideAmountSql(side, row));
}

} // namespace BalanceRule
