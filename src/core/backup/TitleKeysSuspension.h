#pragma once

#include <QStringList>

class Database;

// The folded titles of the search (DerivedTables::TransactionTitleKeys) follow every write to
// Transactions through their triggers, which is right for one row and slow for a million: each
// row of a restore paid a trigger that folds its title and writes a second row, and the emptying
// of a million rows could not take SQLite's quick way (one pass per table) while a trigger watched
// it. A restore drops them inside its own transaction and folds every title in one statement at
// the end; if the change rolls back, the triggers come back with it.
namespace TitleKeysSuspension {

// Drops the triggers of the folded titles on Transactions and gives their statements, as the
// file holds them, for rebuild(). Call inside the transaction.
QStringList suspend(Database &db);

// Folds the titles of what the transaction has written again and makes the triggers again from
// `triggers`. Call before the commit.
void rebuild(Database &db, const QStringList &triggers);

} // namespace TitleKeysSuspension
