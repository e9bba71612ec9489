#include "core/sms/SmsDuplicates.h"

#include "core/BalanceRule.h"
#include "db/DataHelpers.h"
#include "db/Database.h"

#include <QSet>
#include <QSqlQuery>

#include <cmath>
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

Fit fitOf(const SmsDraft &draft, const Candidate &candidate)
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
        if (std::llround(*draft.balance) != std::llround(*candidate.balance))
            return Fit::Contradicts;
        confirmed = true;
    }
    return confirmed ? Fit::Confirmed : Fit::Possible;
}

// The stored transactions of the draft's day, amount and side, lowest TransId first. A message
// row counts only while its day and amount are still those of its transaction.
QList<Candidate> candidatesOf(Database &db, const QString &accountId, const SmsDraft &draft)
{
    const BalanceRule::Side side =
        draft.kind == TransactionType::Receipt ? BalanceRule::Side::Receiver : BalanceRule::Side::Payer;
    QSqlQuery query = db.exec(
        QStringLiteral(
            "SELECT t.TransId, m.TransId IS NOT NULL, m.SmsTime, m.SmsBalance, r.Reference FROM Transactions t "
            "LEFT JOIN SmsMessages m ON m.TransId = t.TransId AND m.SmsDate = t.TransDate "
            "AND m.SmsAmount = t.TransAmount "
            "LEFT JOIN StatementReferences r ON r.TransId = t.TransId "
            "WHERE t.TransDate = :Date AND t.TransAmount = :Amount AND t.%1 = :AccID ORDER BY t.TransId")
            .arg(BalanceRule::accountColumn(side)),
        QVariantMap{{QStringLiteral("Date"), draft.date},
                    {QStringLiteral("Amount"), draft.amount},
                    {QStringLiteral("AccID"), sqlId(accountId)}});
    QList<Candidate> candidates;
    while (query.next()) {
        Candidate candidate;
        candidate.transId = sqlValueText(query.value(0));
        candidate.fromMessage = query.value(1).toBool();
        candidate.time = query.value(2).toString();
        if (!query.value(3).isNull())
            candidate.balance = query.value(3).toDouble();
        candidate.reference = query.value(4).toString();
        candidates << candidate;
    }
    return candidates;
}

} // namespace

QStringList match(Database &db, const QString &accountId, const QList<SmsDraft> &drafts)
{
    QList<QList<Candidate>> candidates;
    candidates.reserve(drafts.size());
    for (const SmsDraft &draft : drafts)
        candidates << candidatesOf(db, accountId, draft);

    QStringList matched(drafts.size());
    QSet<QString> taken;
    // A draft its stored message confirms takes that row before an unconfirmed draft of the same
    // amount can.
    for (const Fit wanted : {Fit::Confirmed, Fit::Possible}) {
        for (qsizetype i = 0; i < drafts.size(); ++i) {
            if (!matched.at(i).isEmpty())
                continue;
            for (const Candidate &candidate : std::as_const(candidates.at(i))) {
                const Fit fit = fitOf(drafts.at(i), candidate);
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
