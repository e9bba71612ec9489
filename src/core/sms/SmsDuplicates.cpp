#include "core/sms/SmsDuplicates.h"

#include "core/BalanceRule.h"
#include "core/units/UnitAmount.h"
#include "core/units/UnitStore.h"
#include "db/DataHelpers.h"
#include "db/Database.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>

#include <algorithm>
#include <optional>

namespace SmsDuplicates {

namespace {

// A stored transaction a draft may stand for, with what its own message stated, if it came
// from one.
struct Candidate
{
    QString transId;
    bool fromMessage = false;
    QString reference;
    QString time;
    std::optional<double> balance;
};

enum class Fit
{
    Contradicts,
    Possible,
    Confirmed
};

Fit fitOf(const SmsDraft &draft, const Candidate &candidate, int decimals)
{
    // The bank's number for a movement names one movement: where both state one, it decides.
    if (!draft.reference.isEmpty() && !candidate.reference.isEmpty())
        return draft.reference == candidate.reference ? Fit::Confirmed : Fit::Contradicts;
    if (!candidate.fromMessage)
        return Fit::Possible;
    bool confirmed = false;
    if (!draft.time.isEmpty() && !candidate.time.isEmpty()) {
        if (draft.time != candidate.time)
            return Fit::Contradicts;
        confirmed = true;
    }
    if (draft.balance && candidate.balance) {
        if (UnitAmount::rounded(*draft.balance, decimals) !=
            UnitAmount::rounded(*candidate.balance, decimals))
            return Fit::Contradicts;
        confirmed = true;
    }
    return confirmed ? Fit::Confirmed : Fit::Possible;
}

// Where a stored transaction may stand for a draft: its day, amount and the account's side. The
// amount counts to the account's unit's decimals: a dollar statement's 12.50 and 12.60 differ.
QString keyOf(const QString &date, double amount, bool receiver, int decimals)
{
    return date + u'|' + QString::number(UnitAmount::rounded(amount, decimals), 'f', decimals) +
           (receiver ? u'r' : u'p');
}

// The stored transactions of the drafts' days in which the account stands on a side, by key,
// lowest TransId first: one query for the whole batch, as a statement may hold years of rows. A
// message row counts only while its day and amount are still those of its transaction.
QHash<QString, QList<Candidate>> candidatesOf(Database &db, const QString &accountId,
                                              const QList<SmsDraft> &drafts, int decimals)
{
    QHash<QString, QList<Candidate>> candidates;
    if (drafts.isEmpty())
        return candidates;
    QString first = drafts.first().date;
    QString last = first;
    QSet<QString> wanted;
    for (const SmsDraft &draft : drafts) {
        first = std::min(first, draft.date);
        last = std::max(last, draft.date);
        wanted.insert(keyOf(draft.date, draft.amount, draft.kind == TransactionType::Receipt, decimals));
    }
    QSqlQuery query = db.exec(
        QStringLiteral(
            "SELECT t.TransId, m.TransId IS NOT NULL, m.SmsTime, m.SmsBalance, r.Reference, t.TransDate, "
            "t.TransAmount, t.AccIDPayer = :AccID, t.AccIdReceiver = :AccID, t.TransAmount2 "
            "FROM Transactions t "
            "LEFT JOIN SmsMessages m ON m.TransId = t.TransId AND m.SmsDate = t.TransDate "
            "AND m.SmsAmount = t.TransAmount "
            "LEFT JOIN StatementReferences r ON r.TransId = t.TransId "
            "WHERE t.TransDate BETWEEN :First AND :Last AND (t.AccIDPayer = :AccID OR t.AccIdReceiver = :AccID) "
            "ORDER BY t.TransId"),
        QVariantMap{{QStringLiteral("First"), first},
                    {QStringLiteral("Last"), last},
                    {QStringLiteral("AccID"), sqlId(accountId)}});
    while (query.next()) {
        Candidate candidate;
        candidate.transId = sqlValueText(query.value(0));
        candidate.fromMessage = query.value(1).toBool();
        candidate.time = query.value(2).toString();
        if (!query.value(3).isNull())
            candidate.balance = query.value(3).toDouble();
        candidate.reference = query.value(4).toString();
        const QString date = query.value(5).toString();
        const double amount = query.value(6).toDouble();
        const std::optional<double> received =
            query.value(9).isNull() ? std::nullopt : std::optional<double>(query.value(9).toDouble());
        for (const bool receiver : {false, true}) {
            if (!query.value(receiver ? 8 : 7).toBool())
                continue;
            // What the account itself paid or received, in its own unit.
            const double side = BalanceRule::sideAmount(
                receiver ? BalanceRule::Side::Receiver : BalanceRule::Side::Payer, amount, received);
            const QString key = keyOf(date, side, receiver, decimals);
            if (wanted.contains(key))
                candidates[key] << candidate;
        }
    }
    return candidates;
}

} // namespace

QStringList match(Database &db, const QString &accountId, const QList<SmsDraft> &drafts)
{
    const int decimals = UnitStore::ofAccount(db, accountId).decimals;
    const QHash<QString, QList<Candidate>> stored = candidatesOf(db, accountId, drafts, decimals);
    QList<QList<Candidate>> candidates;
    candidates.reserve(drafts.size());
    for (const SmsDraft &draft : drafts)
        candidates << stored.value(
            keyOf(draft.date, draft.amount, draft.kind == TransactionType::Receipt, decimals));

    QStringList matched(drafts.size());
    QSet<QString> taken;
    // A draft its stored message confirms takes that row before an unconfirmed draft of the same
    // amount can.
    for (const Fit wanted : {Fit::Confirmed, Fit::Possible}) {
        for (qsizetype i = 0; i < drafts.size(); ++i) {
            if (!matched.at(i).isEmpty())
                continue;
            for (const Candidate &candidate : std::as_const(candidates.at(i))) {
                const Fit fit = fitOf(drafts.at(i), candidate, decimals);
                if (!taken.contains(candidate.transId) && fit != Fit::Contradicts &&
                    (fit == wanted || wanted == Fit::Possible)) {
                    matched[i] = candidate.transId;
                    taken.insert(candidate.transId);
                    break;
                }
            }
        }
    }
    return matched;
}

} // namespace SmsDuplicates
