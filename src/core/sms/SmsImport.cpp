#include "core/sms/SmsImport.h"

#include "core/transactions/TransactionStore.h"
#include "db/Database.h"

#include <algorithm>

namespace SmsImport {

QList<SmsDraft> chronological(QList<SmsDraft> drafts)
{
    std::stable_sort(drafts.begin(), drafts.end(), [](const SmsDraft &a, const SmsDraft &b) {
        if (a.date != b.date)
            return a.date < b.date;
        return a.time < b.time;
    });
    return drafts;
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
