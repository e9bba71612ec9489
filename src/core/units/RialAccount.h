#pragma once

#include <QString>

class Database;

// Parts of the program that move rials only (cheques, loans) take no account kept in another
// unit: a cheque of 5,000,000 rials drawn on a dollar account would count as 5,000,000 dollars.
namespace RialAccount {

// The message with %1 the account's name and %2 its unit's name when the account counts in a
// unit other than the rial; empty for an account in rials, an empty id and an id that names no
// account. Throws DbError.
QString refusal(Database &db, const QString &accountId, const QString &message);

} // namespace RialAccount
