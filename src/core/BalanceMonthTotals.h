#pragma once

#include "db/DerivedTables.h"

#include <QString>
#include <QStringList>

class Database;

// Per account and month, the net amount of the account's transactions: the running total that
// lets accountBalanceBefore add up a few hundred months instead of tens of thousands of rows.
//
// The table (kvrBalanceMonths: AccId, Month = the first seven characters "YYYY/MM" of the date,
// Amount) is kept in the file beside Transactions by three triggers on it, which change the
// totals in the same transaction as the row: every writer, this program's, an older version's or
// the sqlite3 shell's, keeps them exact without knowing of them, and a rolled-back write takes its
// change to the totals with it. Only integer account ids are counted (the program's ids always are).
//
// The totals are derived data: no backup carries them and a restore builds them afresh. A stamp
// beside them (kvrBalanceMonthsStamp) holds the number of Transactions rows the triggers have
// counted; the first balance of a connection compares it with the table, and whenever another
// connection has committed since (PRAGMA data_version) it does so again. A missing table, a
// missing or different trigger or a stamp that disagrees leads to a fresh build.
namespace BalanceMonthTotals {

inline const QString TableName = DerivedTables::BalanceMonths;
inline const QString StampTableName = DerivedTables::BalanceMonthsStamp;

// The tables of the totals: the backup leaves them out and a restore refuses them.
const QStringList &tableNames();

// The triggers on Transactions that keep them.
const QStringList &triggerNames();

// Makes sure the totals in the file are present and agree with Transactions, building them when
// they are not. Cheap when this connection has checked them since the last commit by another.
void ensure(Database &db);

// Builds the totals and their triggers from the rows as they are now, whatever was there before.
// Inside a writer's transaction the build joins it; otherwise it gets one of its own.
void rebuild(Database &db);

} // namespace BalanceMonthTotals
