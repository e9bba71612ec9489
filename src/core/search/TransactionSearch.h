#pragma once

#include "core/search/TransactionSearchCriteria.h"
#include "core/search/TransactionSearchResult.h"

class Database;

// Finds the transactions that meet every criterion given, in date and id order, and sums them.
// The date range reads the date index, an amount the amount index; a text is looked for in the
// folded titles the database keeps (one pass over a narrow table) and in the names and
// descriptions of the accounts, which are few, so that an account's name finds all its rows
// through the payer and receiver indexes.
namespace TransactionSearch {

TransactionSearchResult run(Database &db, const TransactionSearchCriteria &criteria);

} // namespace TransactionSearch
