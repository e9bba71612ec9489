/*
 * Builds SQL text for the caller's own query rather than computing amounts itself. sql() and
 * pricedSql() rest on the same unit lookups, so the rows one multiplies by a price are the rows
 * the other marks.
 */
#include "core/units/RialAmount.h"

#include "db/Database.h"

#include <QSqlQuery>

namespace RialAmount {

namespace {

// 0 means the rial here: a NULL unit, an unknown account and a NULL account column all end up as
// 0.
QString accountUnitSql(const QString &accountColumn)
{
    return QStringLiteral("Coalesce((Select P.UnitId From Payees P Where P.PayeeID = %1), 0)")
        .arg(accountColumn);
}

// The unit of the amount: the payer's, or the receiver's when nobody paid.
QString amountUnitSql(const QString &row)
{
    return accountUnitSql(QStringLiteral("Coalesce(%1.AccIDPayer, %1.AccIdReceiver)").arg(row));
}

} // namespace

bool anyAccountInAUnit(Database &db)
{
    QSqlQuery query = db.exec(QStringLiteral("Select 1 From Payees Where Coalesce(UnitId, 0) <> 0 Limit 1"));
    return query.next();
}

QString sql(const QString &row)
{
    const QString unit = amountUnitSql(row);
    // The order of the cases matters: a known rial amount wins over a price. An amount of 20 with
    // a latest price of 600000 gives 12000000, but if the receiver is in rials and got 11900000,
    // that is taken.
    return QStringLiteral("(Case When %2 = 0 Then %1.TransAmount "
                          "When %1.TransAmount2 Is Not Null And %3 = 0 Then %1.TransAmount2 "
                          "Else %1.TransAmount * (Select UP.Price From UnitPrices UP Where UP.UnitId = %2 "
                          "And UP.PriceDate <= %1.TransDate Order By UP.PriceDate Desc Limit 1) End)")
        .arg(row, unit, accountUnitSql(row + QStringLiteral(".AccIdReceiver")));
}

QString pricedSql(const QString &row)
{
    // Negates the first two cases of sql() and must change with them. It stays 1 when no price is
    // found and sql() gives NULL.
    return QStringLiteral("(%2 <> 0 And Not (%1.TransAmount2 Is Not Null And %3 = 0))")
        .arg(row, amountUnitSql(row), accountUnitSql(row + QStringLiteral(".AccIdReceiver")));
}

QString note(qint64 priced, qint64 unpriced)
{
    QString text;
    if (priced > 0)
        text =
            QStringLiteral(
                "مبلغ %1 تراکنش از حساب‌هایی با واحدی جز ریال به نرخ روز خود به ریال حساب شد.")
                .arg(priced);
    if (unpriced > 0) {
        if (!text.isEmpty())
            text += u' ';
        text += QStringLiteral("%1 تراکنش در روز خود یا پیش از آن نرخی نداشت و به حساب نیامد.").arg(unpriced);
    }
    return text;
}

} // namespace RialAmount
