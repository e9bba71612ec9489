/*
 * Puts drafts in date and time order and stores the user's choices as transactions of one account.
 * chronological() first turns a newest-first list round, then sorts positions instead of drafts,
 * so that the sort times kept in a parallel list still belong to them. save() turns each choice
 * into an input with transactionOf() and hands it to TransactionStore::insert(), inside one
 * transaction opened before the first row.
 */
#include "core/sms/SmsImport.h"

#include "core/transactions/TransactionStore.h"
#include "db/Database.h"

#include <QHash>

#include <algorithm>
#include <numeric>

namespace SmsImport {

namespace {

// Which way the drafts run: by the dates of neighbours, and by the times of neighbouring drafts
// that have one on the same day.
bool newestFirst(const QList<SmsDraft> &drafts)
{
    int forward = 0;
    int backward = 0;
    const auto vote = [&](const QString &givenFirst, const QString &givenNext) {
        if (givenFirst < givenNext)
            ++forward;
        else if (givenNext < givenFirst)
            ++backward;
    };
    const SmsDraft *timed = nullptr;
    for (qsizetype i = 0; i < drafts.size(); ++i) {
        const SmsDraft &draft = drafts.at(i);
        if (i > 0 && drafts.at(i - 1).date != draft.date)
            vote(drafts.at(i - 1).date, draft.date);
        // A draft without a time casts no time vote but leaves the last timed one in place: 10:00,
        // none, 09:00 on one day still gives a backward vote.
        if (draft.time.isEmpty())
            continue;
        if (timed && timed->date == draft.date)
            vote(timed->time, draft.time);
        timed = &draft;
    }
    // A tie, or a list without a single vote, keeps the order given.
    return backward > forward;
}

} // namespace

bool takesMessages(const Accounts::AccountRow &account)
{
    return account.accType == Accounts::BankKind;
}

QList<SmsDraft> chronological(QList<SmsDraft> drafts)
{
    if (newestFirst(drafts))
        std::reverse(drafts.begin(), drafts.end());
    // The time each draft sorts by: its own, or that of the last draft of its day given before it
    // that has one.
    QStringList sortTimes;
    QHash<QString, QString> lastTimeOfDay;
    for (const SmsDraft &draft : std::as_const(drafts)) {
        // A new day gets an empty entry here, and an empty text sorts before "00:00".
        QString &last = lastTimeOfDay[draft.date];
        if (!draft.time.isEmpty())
            last = draft.time;
        sortTimes << last;
    }
    QList<qsizetype> order(drafts.size());
    std::iota(order.begin(), order.end(), 0);
    // Stable, so that equal keys keep their order: 09:00, none, 08:00, 10:00 on one day get the
    // sort times 09:00, 09:00, 08:00, 10:00 and come out as 08:00, 09:00, none, 10:00.
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        if (drafts.at(a).date != drafts.at(b).date)
            return drafts.at(a).date < drafts.at(b).date;
        return sortTimes.at(a) < sortTimes.at(b);
    });
    QList<SmsDraft> sorted;
    sorted.reserve(drafts.size());
    for (const qsizetype i : order)
        sorted << drafts.at(i);
    return sorted;
}

TransactionInput transactionOf(const QString &accountId, const Choice &choice)
{
    TransactionInput input;
    input.type = choice.draft.kind;
    input.date = choice.draft.date;
    input.amount = choice.draft.amount;
    input.title = choice.title;
    if (choice.draft.kind == TransactionType::Receipt)
        input.receiverId = accountId;
    else
        input.payerId = accountId;
    input.groupCode = choice.groupCode;
    input.tagId = choice.tagId;
    input.familyId = choice.familyId;
    // The judgement is not set, so it keeps its empty default (not judged).
    return input;
}

QStringList save(Database &db, const QString &accountId, const QList<Choice> &choices)
{
    QStringList ids;
    DbTransaction transaction(db);
    for (const Choice &choice : choices)
        ids << TransactionStore::insert(db, transactionOf(accountId, choice));
    transaction.commit();
    return ids;
}

} // namespace SmsImport
