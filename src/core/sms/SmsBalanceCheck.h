#pragma once

#include "core/sms/SmsDraft.h"

#include <QList>
#include <QStringList>

class Database;

// The bank's balance in each message against the program's. The program's balance after a
// draft is the running balance the ledger will show once the drafts to be saved are saved:
// the balance before the draft's day, the stored transactions of that day that no draft
// matches (the ledger lists them before the new rows of the day), and then every draft of the
// day up to this one that is either stored already (a duplicate) or to be saved, in the order
// given. Drafts to be saved on earlier days count as well. The first draft whose stated balance
// differs is where the ledger and the bank part ways: a transaction is missing (or extra) before
// it.
namespace SmsBalanceCheck {

struct Row
{
    double programBalance = 0;
    bool differs = false;         // the message states a balance and it is not the program's
    bool firstDifference = false; // the earliest row that differs
};

// drafts in chronological order (SmsImport::chronological); saving[i]: draft i will be saved;
// matched[i]: the TransId of the stored transaction draft i duplicates, or empty. Throws
// DbError.
QList<Row> check(Database &db, const QString &accountId, const QList<SmsDraft> &drafts,
                 const QList<bool> &saving, const QStringList &matched);

} // namespace SmsBalanceCheck
