/*
 * Walks the drafts in order and keeps the balance the ledger would show after each one, to set it
 * against the balance the bank states. At each new day check() starts again from the stored
 * balance before that day, adds the drafts saved so far and the day's unmatched rows, then applies
 * the day's drafts one by one. The drafts must therefore be grouped by day and ascending.
 */
#include "core/sms/SmsBalanceCheck.h"

#include "core/AccountBalance.h"
#include "core/BalanceRule.h"
#include "core/units/UnitAmount.h"
#include "core/units/UnitStore.h"
#include "db/DataHelpers.h"
#include "db/Database.h"

#include <QSet>
#include <QSqlQuery>

namespace SmsBalanceCheck {

namespace {

double signedAmount(const SmsDraft &draft)
{
    return BalanceRule::signedAmount(draft.kind == TransactionType::Receipt ? BalanceRule::Side::Receiver
                                                                            : BalanceRule::Side::Payer,
                                     draft.amount);
}

// The account's stored transactions of the day that no draft stands for, by the balance rule
// (an account on both sides of a row gains nothing from it).
double unmatchedOfDay(Database &db, const QString &accountId, const QString &date,
                      const QSet<QString> &matched)
{
    QSqlQuery query =
        db.exec(QStringLiteral("SELECT TransId, TransAmount, AccIDPayer, AccIdReceiver, TransAmount2 "
                               "FROM Transactions WHERE TransDate = :Date "
                               "AND (AccIDPayer = :AccID OR AccIdReceiver = :AccID)"),
                QVariantMap{{QStringLiteral("Date"), date}, {QStringLiteral("AccID"), sqlId(accountId)}});
    double sum = 0;
    while (query.next()) {
        // check() adds this row through its draft, at the draft's place in the day; counting it
        // here too would double it.
        if (matched.contains(sqlValueText(query.value(0))))
            continue;
        const double amount = query.value(1).toDouble();
        const std::optional<double> received =
            query.value(4).isNull() ? std::nullopt : std::optional<double>(query.value(4).toDouble());
        if (sqlValueText(query.value(2)) == accountId)
            sum += BalanceRule::signedSideAmount(BalanceRule::Side::Payer, amount, received);
        if (sqlValueText(query.value(3)) == accountId)
            sum += BalanceRule::signedSideAmount(BalanceRule::Side::Receiver, amount, received);
    }
    return sum;
}

} // namespace

QList<Row> check(Database &db, const QString &accountId, const QList<SmsDraft> &drafts,
                 const QList<bool> &saving, const QStringList &matched)
{
    const QSet<QString> matchedIds(matched.cbegin(), matched.cend());
    QList<Row> rows;
    rows.reserve(drafts.size());
    // Balances agree to the account's unit's decimals: cents count in a dollar account.
    const int decimals = UnitStore::ofAccount(db, accountId).decimals;
    // The drafts to be saved on the days already passed, which the stored balance lacks.
    double savedBefore = 0;
    double running = 0;
    QString day;
    bool differenceFound = false;
    for (qsizetype i = 0; i < drafts.size(); ++i) {
        const SmsDraft &draft = drafts.at(i);
        // With 1000 before the day, an unmatched payment of 200 and a receipt of 500 to be saved,
        // the day runs from 800 to 1300. The next day starts from the stored 800 plus the 500 in
        // savedBefore, again 1300.
        if (draft.date != day) {
            day = draft.date;
            running = accountBalanceBefore(db, accountId, day) + savedBefore +
                      unmatchedOfDay(db, accountId, day, matchedIds);
        }
        const double amount = signedAmount(draft);
        // value() gives an empty text or false past the end of a list, so a draft without an entry
        // leaves the balance as it is.
        const bool stored = !matched.value(i).isEmpty();
        const bool saved = saving.value(i);
        if (stored)
            running += amount;
        // Not an else: a matched draft that is saved all the same counts twice, as the ledger will
        // then hold both rows. Only the new one goes into savedBefore, because the stored balance
        // already has the other.
        if (saved) {
            running += amount;
            savedBefore += amount;
        }
        Row row;
        row.programBalance = running;
        // A draft that states no balance never differs. Both sides are rounded first, so with two
        // decimals 12.504 agrees with 12.50.
        row.differs = draft.balance &&
                      UnitAmount::rounded(*draft.balance, decimals) != UnitAmount::rounded(running, decimals);
        row.firstDifference = row.differs && !differenceFound;
        differenceFound = differenceFound || row.differs;
        rows << row;
    }
    return rows;
}

} // namespace SmsBalanceCheck
