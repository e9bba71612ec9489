#pragma once

#include "core/sms/SmsDraft.h"

#include <QList>
#include <QString>
#include <QStringList>

class Database;

// Drafts in the order the ledger keeps them and their saving as transactions of one account.
namespace SmsImport {

// What the user gave a draft before saving it.
struct Choice
{
    SmsDraft draft;
    QString title;
    QString groupCode;
    QString tagId;
    QString familyId;
};

// By date, then time (a message without a time at the start of its day), then the order given:
// banks send the newest message last, but a copy from a phone may come newest first.
QList<SmsDraft> chronological(QList<SmsDraft> drafts);

// The transaction a draft becomes: a payment paid by the account or a receipt received by it,
// the other side left to nobody in particular.
TransactionInput transactionOf(const QString &accountId, const Choice &choice);

// Writes every choice as a transaction through the transaction writer, all in one database
// transaction: a refused or failed row leaves none of them stored (WriteRefused, DbError).
// Returns the new TransIds in the order given.
QStringList save(Database &db, const QString &accountId, const QList<Choice> &choices);

} // namespace SmsImport
