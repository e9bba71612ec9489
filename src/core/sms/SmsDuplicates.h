#pragma once

#include "core/sms/SmsDraft.h"

#include <QList>
#include <QStringList>

class Database;

// Which drafts the ledger already holds: a stored transaction of the same date and amount (the
// account's own amount on its side, to its unit's decimals) in which the account stands on the
// draft's side (the payer of a payment, the receiver of a
// receipt), whatever its type, so that a withdrawal typed in by hand as a transfer to the cash
// box is found too. A transaction saved from a message keeps that message's time and balance
// (SmsMessages): where both the draft and the stored message state one, they must agree, so a
// second withdrawal of the same amount that day, at another time or with another balance, is
// new. A statement row saved with the bank's number for it (StatementReferences) is decided by
// that number alone where the draft states one too. Each stored transaction answers for one draft at most:
// first the drafts whose time or balance a stored message confirms, then the rest, each taking the lowest
// TransId left that does not contradict it; two equal purchases on one day with one of them typed in leave
// the other one new.
namespace SmsDuplicates {

// For each draft, in order, the TransId of the stored transaction it matches; empty for a new
// one. Throws DbError.
QStringList match(Database &db, const QString &accountId, const QList<SmsDraft> &drafts);

} // namespace SmsDuplicates
