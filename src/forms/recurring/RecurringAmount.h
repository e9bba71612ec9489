#pragma once

#include "core/transactions/TransactionInput.h"
#include "core/units/Unit.h"

#include <QString>

class Database;

// A recurring transaction's amount is what leaves its payer, in the payer's unit (the
// receiver's when nobody pays), as the transaction dialog counts it.
namespace RecurringAmount {

Unit unitOf(Database &db, const TransactionInput &transaction);

// As the recurring lists write an amount: whole rials as ever, another unit with its decimals
// and symbol.
QString text(double amount, const Unit &unit);

} // namespace RecurringAmount
