#pragma once

#include "core/reference/Accounts.h"
#include "core/sms/SmsDraft.h"

#include <QList>
#include <QString>
#include <QStringList>

class Database;

// The accounts bank messages go to, the drafts in the order the ledger keeps them and their saving
// as transactions of one account.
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

// Text messages come from banks: only a bank account takes them.
bool takesMessages(const Accounts::AccountRow &account);
// Refuses another account; %1 is its name.
inline const QString NotBankAccountMessage =
    QStringLiteral("«%1» حساب بانکی نیست؛ پیامک های بانک فقط به حساب بانکی وارد می شوند");

// By date, then time, then the order given. Banks send the newest message last, but a copy from
// a phone may come newest first: when the dates and times of the drafts run backwards more often
// than forwards, the order given is read from the end. A message without a time sorts by the time
// of the last message of its day given before it that has one, and just after it (at the start of
// its day when none has), so that the balances of the day follow on as the bank stated them.
QList<SmsDraft> chronological(QList<SmsDraft> drafts);

// The transaction a draft becomes: a payment paid by the account or a receipt received by it,
// the other side left to nobody in particular.
TransactionInput transactionOf(const QString &accountId, const Choice &choice);

// Writes every choice as a transaction through the transaction writer, all in one database
// transaction: a refused or failed row leaves none of them stored (WriteRefused, DbError).
// Returns the new TransIds in the order given.
QStringList save(Database &db, const QString &accountId, const QList<Choice> &choices);

} // namespace SmsImport
