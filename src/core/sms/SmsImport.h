#pragma once

#include "core/reference/Accounts.h"
#include "core/sms/SmsDraft.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class Database;

// The accounts bank messages go to, the drafts in the order the ledger keeps them and their saving
// as transactions of one account.
namespace SmsImport {

// Years of one account's messages fill less than a megabyte; a larger file is no such list.
inline constexpr qint64 MaxFileBytes = 4 * 1024 * 1024;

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
inline const QString NotBankAccountMessage = QStringLiteral(
    "«%1» حساب بانکی نیست؛ پیامک‌های بانک فقط به حساب بانکی وارد می‌شوند");
// Banks state their messages' amounts and balances in rials: an account kept in another unit
// takes none. %1 is the account's name, %2 its unit's name.
inline const QString NotRialAccountMessage = QStringLiteral(
    "حساب «%1» به «%2» است؛ مبلغ پیامک‌های بانک به ریال است و فقط به حساب ریالی وارد می‌شود");
inline const QString AccountField = QStringLiteral("Account");
// Why the account takes no messages (NotBankAccountMessage, NotRialAccountMessage), empty when it
// takes them. Throws DbError.
QString refusalOf(Database &db, const Accounts::AccountRow &account);

// By date, then time, then the order given. Banks send the newest message last, but a copy from
// a phone may come newest first: when the dates and times of the drafts run backwards more often
// than forwards, the order given is read from the end. A message without a time sorts by the time
// of the last message of its day given before it that has one, and just after it (at the start of
// its day when none has), so that the balances of the day follow on as the bank stated them.
QList<SmsDraft> chronological(QList<SmsDraft> drafts);
// The same order as the places of the drafts given: element k is the place of the k-th draft of
// the ledger's order.
QList<qsizetype> chronologicalOrder(const QList<SmsDraft> &drafts);

// A pasted text of messages read for one account, as the window and the command line both show it.
struct Batch
{
    QList<SmsReading> readings;      // every message, in the order given
    QList<qsizetype> draftOfReading; // per reading: its place in drafts, -1 for a skipped one
    QList<SmsDraft> drafts;          // the drafts in the ledger's order (chronological)
    QStringList matched;             // per draft: the TransId it duplicates (SmsDuplicates), or empty

    bool stored(qsizetype draft) const { return !matched.at(draft).isEmpty(); }
};

// Reads every message (SmsParser), orders the drafts and finds those the ledger holds already.
// Throws DbError.
Batch readMessages(Database &db, const QString &accountId, const QString &pasted, const QDate &today);

// The transaction a draft becomes: a payment paid by the account or a receipt received by it,
// the other side left to nobody in particular.
TransactionInput transactionOf(const QString &accountId, const Choice &choice);

// Writes every choice as a transaction through the transaction writer, all in one database
// transaction: a refused or failed row leaves none of them stored (WriteRefused, DbError). What
// the message stated besides its day and amount (time, balance) is kept with each new row in
// SmsMessages, and the bank's number for it in StatementReferences, for SmsDuplicates; inside an
// open database transaction the rows join it. Returns the new TransIds in the order given. An
// account that takes no messages (refusalOf) is refused with WriteRefused on AccountField.
QStringList save(Database &db, const QString &accountId, const QList<Choice> &choices);
// The same without asking whether the account takes messages: for the statement import, whose
// amounts are in the account's own unit.
QStringList saveRows(Database &db, const QString &accountId, const QList<Choice> &choices);

} // namespace SmsImport
