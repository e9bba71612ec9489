/*
 * Values account balances in one chosen unit, for a day or for each month of a range, and works
 * out what an account of another unit has gained. Balances come from accountBalanceAtEndOf and
 * prices from a cache made for a single date, and both meet in one valuing function that notes the
 * units lacking a price. A day's worth gives up its total when any value is missing, while a month
 * keeps the partial sum and marks it. The gain is computed apart, by replaying the account's
 * transactions in date order.
 */
#include "core/worth/NetWorth.h"

#include "calendar/SolarHijriCalendar.h"
#include "core/AccountBalance.h"
#include "core/BalanceRule.h"
#include "core/reference/Accounts.h"
#include "core/units/UnitPrices.h"
#include "core/units/UnitStore.h"
#include "db/Database.h"

#include <QHash>
#include <QSqlQuery>

#include <algorithm>

namespace NetWorth {

namespace {

// Each unit's price on one date, read once however many accounts count in it.
class PricesOn
{
public:
    PricesOn(Database &db, const QString &date) : m_db(db), m_date(date) {}

    std::optional<double> of(qint64 unitId)
    {
        // A unit without a price is remembered too, as an empty optional, so it is not looked up
        // again for the next account.
        auto found = m_prices.constFind(unitId);
        if (found == m_prices.cend()) {
            std::optional<double> price = UnitPrices::priceOn(m_db, unitId, m_date);
            // A price is above zero; a restored zero is no price either.
            if (price && !(*price > 0))
                price.reset();
            found = m_prices.insert(unitId, price);
        }
        return *found;
    }

private:
    Database &m_db;
    QString m_date;
    QHash<qint64, std::optional<double>> m_prices;
};

// Callers use the returned id from here on, so an unknown unit behaves exactly like the rial.
qint64 chosenUnit(Database &db, qint64 inUnitId)
{
    return UnitStore::find(db, inUnitId) ? inUnitId : RialUnitId;
}

// The value of one balance in the chosen unit; records the unit it lacked a price of.
std::optional<double> valueOf(double balance, const Unit &unit, qint64 inUnitId, PricesOn &prices,
                              QList<qint64> &missing)
{
    // The order of these tests matters: an empty account, or one already in the chosen unit, must
    // not be reported as lacking a price.
    if (balance == 0)
        return 0.0;
    if (unit.id == inUnitId)
        return balance;
    const std::optional<double> price = prices.of(unit.id);
    if (!price) {
        // Several accounts may share a unit, which is listed once.
        if (!missing.contains(unit.id))
            missing << unit.id;
        return std::nullopt;
    }
    const std::optional<double> inPrice = prices.of(inUnitId);
    if (!inPrice) {
        if (!missing.contains(inUnitId))
            missing << inUnitId;
        return std::nullopt;
    }
    // For example, 200 at 60,000 rials is 12,000,000 rials, or 4 in a unit priced at 3,000,000.
    // For the rial the divisor is 1.
    return balance * *price / *inPrice;
}

// Month and day are padded to two digits because dates are compared as text: year 1403, month 1
// gives 1403/01/31.
QString monthEnd(int year, int month)
{
    return QStringLiteral("%1/%2/%3")
        .arg(year)
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(daysInMonth(year, month, true), 2, 10, QLatin1Char('0'));
}

} // namespace

std::optional<double> rialValue(Database &db, const Unit &unit, double balance, const QString &date)
{
    PricesOn prices(db, date);
    // Needed by valueOf() but dropped here: the empty result already tells the caller that the
    // price is missing.
    QList<qint64> missing;
    return valueOf(balance, unit, RialUnitId, prices, missing);
}

Worth on(Database &db, const QString &date, qint64 inUnitId)
{
    const qint64 in = chosenUnit(db, inUnitId);
    PricesOn prices(db, date);
    QList<qint64> missing;
    Worth worth;
    double total = 0;
    bool complete = true;
    for (const Accounts::AccountRow &account : Accounts::listAccounts(db, ListOrder::ByName)) {
        WorthRow row;
        row.accountId = account.payeeId;
        row.name = account.name;
        row.unit = UnitStore::ofAccount(db, account.payeeId);
        row.balance = accountBalanceAtEndOf(db, account.payeeId, date);
        row.value = valueOf(row.balance, row.unit, in, prices, missing);
        // The loop goes on after a missing value so that the rows and the list of missing prices
        // are complete.
        if (row.value)
            total += *row.value;
        else
            complete = false;
        worth.rows << row;
    }
    // With no accounts nothing is missing, and the total is 0 rather than none.
    if (complete)
        worth.total = total;
    for (const qint64 unit : std::as_const(missing))
        worth.missingPrices.append({unit, date});
    return worth;
}

QList<WorthMonth> byMonth(Database &db, const QString &fromDate, const QString &toDate, qint64 inUnitId)
{
    QList<WorthMonth> months;
    // Valid dates have fixed positions, which the text comparison and the cuts below depend on:
    // 1403/02/15 gives year 1403 and month 2.
    if (!isValidSolarHijriText(fromDate) || !isValidSolarHijriText(toDate) || toDate < fromDate)
        return months;
    const qint64 in = chosenUnit(db, inUnitId);
    int year = fromDate.left(4).toInt();
    int month = fromDate.mid(5, 2).toInt();
    const int lastYear = toDate.left(4).toInt();
    const int lastMonth = toDate.mid(5, 2).toInt();
    while (year < lastYear || (year == lastYear && month <= lastMonth)) {
        // From 1403/11/10 to 1404/01/15 there are three entries, valued at the ends of months 11
        // and 12 and then on 1404/01/15.
        const QString end = year == lastYear && month == lastMonth ? toDate : monthEnd(year, month);
        // Made anew for each month, because the cache holds the prices of one date.
        PricesOn prices(db, end);
        WorthMonth entry;
        entry.year = year;
        entry.month = month;
        // Without the chosen unit's own price the month gets no total at all, even if some account
        // counts in that unit.
        if (in == RialUnitId || prices.of(in)) {
            QList<qint64> missing;
            double total = 0;
            for (const Accounts::AccountRow &account : Accounts::listAccounts(db)) {
                const double balance = accountBalanceAtEndOf(db, account.payeeId, end);
                if (const std::optional<double> value =
                        valueOf(balance, UnitStore::ofAccount(db, account.payeeId), in, prices, missing))
                    total += *value;
            }
            entry.total = total;
            entry.priceMissing = !missing.isEmpty();
        } else {
            entry.priceMissing = true;
        }
        months << entry;
        if (++month > 12) {
            month = 1;
            ++year;
        }
    }
    return months;
}

UnitGain gainOf(Database &db, const QString &accountId, const QString &date)
{
    UnitGain gain;
    gain.accountId = accountId;
    const Unit unit = UnitStore::ofAccount(db, accountId);
    const double balance = accountBalanceAtEndOf(db, accountId, date);
    // A rial account has no price to gain by, so cost and value are equal and the gain is 0.
    if (unit.id == RialUnitId) {
        gain.costRials = balance;
        gain.valueRials = balance;
        return gain;
    }
    // The account's rows in date order, each with the other side's unit: what came in from a
    // rial account cost the rials paid for it.
    QSqlQuery rows = db.exec(
        QStringLiteral("SELECT T.AccIDPayer, T.AccIdReceiver, T.TransAmount, T.TransAmount2, "
                       "Coalesce(U.UnitId, 0) FROM Transactions T "
                       "LEFT JOIN Payees P ON P.PayeeID = T.AccIDPayer "
                       "LEFT JOIN Units U ON U.UnitId = P.UnitId "
                       "WHERE (T.AccIDPayer = :AccID OR T.AccIdReceiver = :AccID) AND T.TransDate <= :Date "
                       "AND T.TransAmount IS NOT NULL ORDER BY T.TransDate, T.TransId"),
        QVariantMap{{QStringLiteral(":AccID"), accountId}, {QStringLiteral(":Date"), date}});
    // What the account holds in its own unit and the rials paid for it, brought forward row by
    // row. After 10 coins bought for 1,000 rials and 10 received as a gift, 20 are held at a cost
    // of 1,000; when 5 leave, the cost becomes 1,000 * 15 / 20 = 750.
    double held = 0;
    double cost = 0;
    while (rows.next()) {
        const QString payer = rows.value(0).toString();
        const QString receiver = rows.value(1).toString();
        // A transfer to itself changes neither what is held nor its cost.
        if (payer == receiver)
            continue;
        const double amount = rows.value(2).toDouble();
        // NULL must stay apart from 0, so it is passed on as no received amount.
        const std::optional<double> received =
            rows.value(3).isNull() ? std::nullopt : std::optional<double>(rows.value(3).toDouble());
        if (receiver == accountId) {
            held += BalanceRule::sideAmount(BalanceRule::Side::Receiver, amount, received);
            // The query gives unit 0 for a missing payer as well, so the payer is tested for NULL
            // first; otherwise an amount from nowhere would count as rials paid.
            if (!rows.value(0).isNull() && rows.value(4).toLongLong() == RialUnitId)
                cost += amount;
        } else {
            const double out = BalanceRule::sideAmount(BalanceRule::Side::Payer, amount, received);
            // When everything held leaves, or more than that, the cost is 0. The test also keeps
            // the division away from a held amount of zero.
            cost = held > out ? cost * (held - out) / held : 0.0;
            held -= out;
        }
    }
    gain.costRials = cost;
    const std::optional<double> price = UnitPrices::priceOn(db, unit.id, date);
    if (price && *price > 0)
        gain.valueRials = balance * *price;
    else
        gain.priceMissing = balance != 0;
    return gain;
}

QString pricesNote(Database &db, const QList<WorthMonth> &months, qint64 inUnitId, const QString &unitName)
{
    // A NULL unit counts as the rial. One account in another unit is enough to need the note.
    QSqlQuery other = db.exec(QStringLiteral("Select 1 From Payees Where Coalesce(UnitId, 0) <> ? Limit 1"),
                              {chosenUnit(db, inUnitId)});
    if (!other.next())
        return {};
    QString text = QStringLiteral("دارایی هر ماه به نرخ روز پایان همان ماه به «%1» حساب شد.").arg(unitName);
    if (std::any_of(months.cbegin(), months.cend(),
                    [](const WorthMonth &month) { return month.priceMissing; }))
        text += QStringLiteral(
            " در ماه‌های علامت‌خورده نرخ واحدی نبود و دارایی آن ماه ناقص است.");
    return text;
}

} // namespace NetWorth
