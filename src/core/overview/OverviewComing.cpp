/*
 * Builds the list of what falls due, with the balance each item leaves. Four collectors turn
 * cheques, instalments, recurring occurrences and reminders into Moves, which are sorted by date
 * and then applied one by one to running balances. Each balance depends on all the moves before
 * it, so the sort must be finished before the first amount is applied. The balances exist only in
 * memory; nothing is posted.
 */
#include "core/overview/Overview.h"

#include "calendar/SolarHijriCalendar.h"
#include "core/AccountBalance.h"
#include "core/cheques/ChequeStatus.h"
#include "core/loans/LoanTexts.h"
#include "core/recurring/RecurringPosting.h"
#include "core/reference/Accounts.h"
#include "core/reminders/ReminderStore.h"
#include "core/units/UnitPrices.h"
#include "core/units/UnitStore.h"
#include "db/Database.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>

#include <algorithm>

namespace Overview {

namespace {

// What moves money: the account it leaves, and the one it enters when there is one.
struct Move
{
    OverviewDue due;
    // Either id may be empty, and then no balance changes on that side. Reminders leave both
    // empty.
    QString payerId;
    QString receiverId;
};

void addCheques(Database &db, const QString &from, const QString &to, QList<Move> &moves)
{
    // Dates are compared as text here and in the other collectors, so they must be written in a
    // form whose text order is the calendar order. Both ends of the range are included.
    QSqlQuery query = db.exec(QStringLiteral("Select ChkID, ChkDate, ChkAmount, ChkAccId, ChkReceiverID, "
                                             "ChkNo, ChkBabat From Checks "
                                             "Where ChkStatus = ? And ChkDate Between ? And ? "
                                             "Order By ChkDate, ChkID"),
                              {int(ChequeStatus::InProgress), from, to});
    while (query.next()) {
        Move move;
        move.due.kind = OverviewDueKind::Cheque;
        move.due.reference = query.value(0).toString();
        move.due.date = query.value(1).toString();
        move.due.amount = query.value(2).toDouble();
        move.payerId = query.value(3).toString();
        move.receiverId = query.value(4).toString();
        move.due.title =
            QStringLiteral("چک %1 بابت %2").arg(query.value(5).toString(), query.value(6).toString());
        moves << move;
    }
}

// An instalment names its account once it is paid; until then it is paid, as a rule, from the
// account the loan came into.
void addInstalments(Database &db, const QString &from, const QString &to, QList<Move> &moves)
{
    // NullIf turns an empty account into Null, so that Coalesce goes on to the loan's account. The
    // left join keeps an instalment whose loan row is not found. Only rows without a payment date
    // are taken, as a paid one has nothing left to move.
    QSqlQuery query = db.exec(QStringLiteral("Select T.LoanId, T.TermNo, T.DueDate, T.TermValue, "
                                             "Coalesce(NullIf(T.AccId, ''), L.AccID), L.Title "
                                             "From LoanTerms T Left Join Loans L On L.LoanId = T.LoanId "
                                             "Where T.DueDate Between ? And ? "
                                             "And (T.PayDate Is Null Or T.PayDate = '') "
                                             "Order By T.DueDate, T.LoanId, T.TermNo"),
                              {from, to});
    while (query.next()) {
        Move move;
        move.due.kind = OverviewDueKind::Instalment;
        // Instalment 3 of loan 12 gets the reference "12/3", since the loan's id alone would not
        // tell its instalments apart.
        move.due.reference = query.value(0).toString() + QLatin1Char('/') + query.value(1).toString();
        move.due.date = query.value(2).toString();
        move.due.amount = query.value(3).toDouble();
        move.payerId = query.value(4).toString();
        move.due.title = LoanTexts::reminderTitleHead(query.value(1).toInt()) + query.value(5).toString();
        moves << move;
    }
}

void addOccurrences(Database &db, const QString &from, const QString &to, QList<Move> &moves)
{
    // Occurrences missed before the day are overdue, not coming: the recurring window asks about them.
    for (const RecurringOccurrence &occurrence : RecurringPosting::due(db, to)) {
        if (occurrence.occurrenceDate < from)
            continue;
        Move move;
        move.due.kind = OverviewDueKind::Recurring;
        move.due.reference = occurrence.ruleId;
        move.due.date = occurrence.transaction.date;
        move.due.amount = occurrence.transaction.amount;
        // A rule's amount is what leaves its payer, in the payer's unit.
        move.due.amountUnit = UnitStore::ofAccount(db, occurrence.transaction.payerId.isEmpty()
                                                           ? occurrence.transaction.receiverId
                                                           : occurrence.transaction.payerId);
        move.due.title = occurrence.transaction.title;
        move.payerId = occurrence.transaction.payerId;
        move.receiverId = occurrence.transaction.receiverId;
        moves << move;
    }
}

void addReminders(Database &db, const QString &from, const QString &to, QList<Move> &moves)
{
    // Reads every reminder and filters here, keeping both the first and the last day.
    for (const ReminderRow &row : ReminderStore::all(db)) {
        if (row.remDueDate < from || row.remDueDate > to)
            continue;
        Move move;
        move.due.kind = OverviewDueKind::Reminder;
        move.due.reference = row.remId;
        move.due.date = row.remDueDate;
        move.due.amount = row.amount;
        move.due.title = row.remTitle;
        // With no payer or receiver, a reminder appears in the list with its amount but changes no
        // balance.
        moves << move;
    }
}

} // namespace

QList<OverviewDue> coming(Database &db, const QString &date, const OverviewStanding &standing)
{
    const QString last = lastComingDay(date);
    QList<Move> moves;
    addCheques(db, date, last, moves);
    addInstalments(db, date, last, moves);
    addOccurrences(db, date, last, moves);
    addReminders(db, date, last, moves);
    // Kinds stay in the order they were added on each day.
    std::stable_sort(moves.begin(), moves.end(), [](const Move &a, const Move &b) {
        if (a.due.date != b.due.date)
            return a.due.date < b.due.date;
        // The order of the enum's values decides between kinds on one day, so reordering them
        // changes the list and the balances shown along the way.
        return int(a.due.kind) < int(b.due.kind);
    });

    QHash<QString, OverviewAccount> accounts;
    for (const OverviewAccount &account : standing.accounts)
        accounts.insert(account.accountId, account);
    const auto unitOf = [&](const QString &id) {
        // A move may name an account that standing does not list; its unit is then looked up in
        // the database.
        return accounts.contains(id) ? accounts.value(id).unit : UnitStore::ofAccount(db, id);
    };
    // Each account's balance as the items reach it; none once an amount could not be counted in
    // its unit, and from then on.
    QHash<QString, std::optional<double>> balances;
    QSet<QString> unpriced;
    const auto balanceOf = [&](const QString &id) -> std::optional<double> & {
        auto it = balances.find(id);
        // An account's balance is fetched when a move first touches it and is carried in the hash
        // from then on. The start is standing's figure, or the balance at the end of the same date
        // for an account outside it.
        if (it == balances.end())
            it = balances.insert(id, accounts.contains(id) ? accounts.value(id).balance
                                                           : accountBalanceAtEndOf(db, id, date));
        // The reference points into the hash, and inserting another account may invalidate it, so
        // finish with it before calling balanceOf() for a different id.
        return *it;
    };
    const auto moveMoney = [&](const QString &id, const OverviewDue &due, int sign) {
        std::optional<double> &balance = balanceOf(id);
        const Unit unit = unitOf(id);
        // An amount already in the account's unit needs no price. Otherwise it is converted for
        // the item's due date, and the result is empty when that can't be done.
        const std::optional<double> moved =
            unit.id == due.amountUnit.id
                ? std::optional<double>(due.amount)
                : UnitPrices::convert(db, due.amount, due.amountUnit.id, unit.id, due.date);
        if (!moved) {
            // Later moves find the balance empty and leave it so, even when they could be
            // converted themselves. The id stays in unpriced, which marks every later item shown
            // for this account.
            balance.reset();
            unpriced.insert(id);
        } else if (balance) {
            *balance += sign * *moved;
        }
    };
    const auto ownMoney = [&](const QString &id) {
        // An empty or unlisted id is not own money; the contains() test comes first so that
        // value() is not asked for a missing account.
        return accounts.contains(id) && OverviewKinds::isOwnMoney(accounts.value(id).kind);
    };

    QList<OverviewDue> result;
    for (Move &move : moves) {
        OverviewDue &due = move.due;
        // Both sides are applied before any balance is read, so balanceAfter includes the whole
        // move. From 100, a payment of 30 leaves 70, and a later one of 80 leaves -10, which sets
        // belowZero on that second item if the account is own money.
        if (!move.payerId.isEmpty())
            moveMoney(move.payerId, due, -1);
        if (!move.receiverId.isEmpty())
            moveMoney(move.receiverId, due, +1);
        // The account whose balance the family watches: the one paying, unless only the one
        // receiving is the family's own money.
        due.accountId = !move.receiverId.isEmpty() && !ownMoney(move.payerId) && ownMoney(move.receiverId)
                            ? move.receiverId
                            : move.payerId;
        // Empty for a reminder, whose balance fields keep their defaults.
        if (!due.accountId.isEmpty()) {
            due.accountName = accounts.value(due.accountId).name;
            due.balanceUnit = unitOf(due.accountId);
            due.balanceAfter = balanceOf(due.accountId);
            due.priceMissing = unpriced.contains(due.accountId);
            // Set only for own money with a known balance; an account that could not be priced is
            // reported through priceMissing instead.
            due.belowZero = ownMoney(due.accountId) && due.balanceAfter && *due.balanceAfter < 0;
        }
        result << due;
    }
    return result;
}

} // namespace Overview
