#pragma once

#include <QString>

class Database;

// Deleting every recorded transaction: all rows of Transactions and the opening-balance links of
// PayeeTrans. Accounts, groups, cheques, loans, budgets and every other table stay; since opening
// balances are transactions too, every balance becomes 0.
//
// The cheques and loans keep their rows but no longer name the automatic transactions that went
// (ChkTransId, Loans.TransId and LoanTerms.TransId become empty), so a later loan edit or cheque
// move has nothing to delete; a passed cheque stays passed and a paid instalment paid. The
// occurrences the recurring rules wrote stay written (RecurringPosted forgets only which row
// each became), so the rules do not write them again. All of it
// is one transaction, so a failure leaves links and names as they were.
namespace TransactionsClearing {

// First a snapshot of the database (RestoreSnapshot, the same copy a restore takes), so that
// the deletion can be undone; then the deletion, one step of undo that puts the snapshot back
// (core/undo/SnapshotStep.h). Returns the snapshot's path. Throws DbError:
// when the snapshot fails nothing is deleted.
QString deleteAll(Database &db);

} // namespace TransactionsClearing
