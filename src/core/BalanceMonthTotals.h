#pragma once

#include <QString>

class Database;

// Per account and month, the net amount of the account's transactions: the running total that
// lets AccountBalanceBefore add up a few hundred months instead of tens of thousands of rows.
//
// The table (temp.kvrBalanceMonths: AccId, Month = the first seven characters "YYYY/MM" of the
// date, Amount) lives only in the connection's temporary schema, never in the file, so backups,
// restores and the schema never see it. It is built from one pass over Transactions on first use
// and kept exact afterwards by temporary triggers on every insert, update and delete of
// Transactions; a rolled-back transaction takes its changes to the totals with it. Only integer
// account ids are counted (the program's ids always are). The triggers see only this
// connection's writes: the totals also remember the file's PRAGMA data_version, which moves when
// another connection commits, and are built again when it has moved.
namespace BalanceMonthTotals {

inline const QString TableName = QStringLiteral("kvrBalanceMonths");

// Creates and fills the table and its triggers unless they are all present and current: a new
// connection, a rolled-back creation, a dropped Transactions table (which takes the triggers with
// it) or a commit by another connection all lead to a fresh build.
void ensure(Database &db);

} // namespace BalanceMonthTotals
