/*
 * Sums what each account paid and received between two dates, then prices those sums into rial
 * totals. The query turns every transaction into one line per account side and groups the lines by
 * account; load() attaches each account's unit and remaining amount. addTotals() runs over the
 * finished rows and fills either both totals or neither, with a note to match. Sorting by name
 * comes last.
 */
#include "core/reports/AccountBalancesReport.h"

#include "core/BalanceRule.h"
#include "core/NameOrder.h"
#include "core/units/UnitPrices.h"
#include "core/units/UnitStore.h"
#include "db/DataHelpers.h"
#include "db/Database.h"

#include <QHash>
#include <QSqlQuery>
#include <QStringList>

namespace AccountBalancesReport {

namespace {

// The totals in rials, every unit at its price on `date` (the rial's is 1), and the line that
// says so when a unit was priced.
void addTotals(Database &db, const QString &date, Result &result)
{
    double paid = 0;
    double received = 0;
    bool priced = false;
    QStringList unpriced;
    // One lookup per unit, however many accounts share it. A unit without a price is remembered
    // too, as an empty optional, so it is not looked up again.
    QHash<qint64, std::optional<double>> prices;
    for (const Row &row : std::as_const(result.rows)) {
        if (!prices.contains(row.unit.id))
            prices.insert(row.unit.id, UnitPrices::priceOn(db, row.unit.id, date));
        const std::optional<double> price = prices.value(row.unit.id);
        if (row.unit.id != RialUnitId)
            priced = true;
        // The loop goes on after a missing price, so that the note can name every such unit, each
        // once.
        if (!price) {
            if (!unpriced.contains(row.unit.name))
                unpriced << row.unit.name;
            continue;
        }
        // The sums are in the account's own unit: 3 paid at a price of 500 adds 1500 rials.
        paid += row.dbSum * *price;
        received += row.crSum * *price;
    }
    if (unpriced.isEmpty()) {
        result.dbTotal = paid;
        result.crTotal = received;
        if (priced)
            result.pricesNote =
                QStringLiteral(
                    "جمع‌ها به ریال است؛ مبلغ حساب‌هایی با واحدی جز ریال به نرخ %1 به ریال حساب شد.")
                    .arg(date);
        return;
    }
    // Result starts both totals at 0, so they must be reset here; otherwise an unknown total would
    // read as a real zero.
    result.dbTotal.reset();
    result.crTotal.reset();
    QStringList quoted;
    for (const QString &name : std::as_const(unpriced))
        quoted << QStringLiteral("«%1»").arg(name);
    result.pricesNote =
        QStringLiteral(
            "جمع‌ها نامعلوم است: %1 در %2 یا پیش از آن نرخی نداشت.")
            .arg(quoted.join(QStringLiteral("، ")), date);
}

} // namespace

Result load(Database &db, const QString &dateFrom, const QString &dateTo)
{
    // Each side reads its own index over the range; Union All keeps two equal rows of one account
    // apart, which a plain Union would merge into one.
    static const QString sql = QStringLiteral(R"(
Select P.PayeeID, P.Name, Sum(T.DbSum), Sum(T.CrSum), Coalesce(P.UnitId, 0)
  From (Select %1 As AccID, %4 As DbSum, 0 As CrSum
          From Transactions
         Where %1 <> '' And TransDate Between :DateFrom And :DateTo
        Union All
        Select %2, 0, %3
          From Transactions
         Where %2 <> '' And TransDate Between :DateFrom And :DateTo) T
  Join Payees P On P.PayeeID = T.AccID
 Group By P.PayeeID, P.Name, P.UnitId)")
                                   .arg(BalanceRule::accountColumn(BalanceRule::Side::Payer),
                                        BalanceRule::accountColumn(BalanceRule::Side::Receiver),
                                        BalanceRule::sideAmountSql(BalanceRule::Side::Receiver),
                                        BalanceRule::sideAmountSql(BalanceRule::Side::Payer));
    // A transaction with both accounts filled in gives two lines, paid for one account and
    // received for the other. The inner join to Payees drops lines whose account has no row there.
    QSqlQuery query = db.exec(
        sql, QVariantMap{{QStringLiteral(":DateFrom"), dateFrom}, {QStringLiteral(":DateTo"), dateTo}});
    Result result;
    // Units are read once into a hash, so the row loop needs no query of its own.
    QHash<qint64, Unit> units;
    for (const Unit &unit : UnitStore::all(db))
        units.insert(unit.id, unit);
    while (query.next()) {
        Row row;
        row.accId = sqlValueText(query.value(0));
        row.name = query.value(1).toString();
        // An unknown unit reads as the rial, as every reader of an account's unit takes it.
        row.unit = units.value(query.value(4).toLongLong(), units.value(RialUnitId));
        row.dbSum = query.value(2).toDouble();
        row.crSum = query.value(3).toDouble();
        // BalanceRule gives each side its sign, so the two signed amounts are simply added.
        row.remain = BalanceRule::signedAmount(BalanceRule::Side::Receiver, row.crSum) +
                     BalanceRule::signedAmount(BalanceRule::Side::Payer, row.dbSum);
        result.rows.append(row);
    }
    addTotals(db, dateTo, result);
    sortByPersianName(
        result.rows, [](const Row &row) { return row.name; }, [](const Row &row) { return row.accId; });
    return result;
}

} // namespace AccountBalancesReport
