#pragma once

#include "core/sms/SmsDraft.h"

#include <QList>
#include <QStringList>

class Database;

// Which drafts the ledger already holds: a stored transaction of the same date and amount in
// which the account stands on the draft's side (the payer of a payment, the receiver of a
// receipt), whatever its type, so that a withdrawal typed in by hand as a transfer to the cash
// box is found too. Each stored transaction answers for one draft at most, the lowest TransId
// first: two equal purchases on one day with one of them typed in leave the other one new.
namespace SmsDuplicates {

// For each draft, in order, the TransId of the stored transaction it matches; empty for a new
// one. Throws DbError.
QStringList match(Database &db, const QString &accountId, const QList<SmsDraft> &drafts);

} // namespace SmsDuplicates
