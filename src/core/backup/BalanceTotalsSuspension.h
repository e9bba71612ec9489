#pragma once

class Database;

// The per-month balance totals follow every write to Transactions through their triggers,
// which is right for one row and slow for a million. A wholesale change (a restore, deleting all
// transactions) drops those triggers inside its own transaction and builds the totals once at the
// end; if the change rolls back, the triggers come back with it.
namespace BalanceTotalsSuspension {

// Drops the triggers of the totals on Transactions. Call inside the transaction.
void suspend(Database &db);

// Builds the totals again over what the transaction has written, when the file kept them. Call
// before the commit.
void rebuild(Database &db);

} // namespace BalanceTotalsSuspension
