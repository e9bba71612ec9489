#pragma once

class Database;

// Deleting every recorded transaction: all rows of Transactions and the opening-balance links of
// PayeeTrans, in one transaction so that a failure cannot leave links without their transactions.
// Accounts, groups, cheques, loans, budgets and every other table stay; since opening balances
// are transactions too, every balance becomes 0. Throws DbError after rolling back.
namespace TransactionsClearing {

void deleteAll(Database &db);

} // namespace TransactionsClearing
