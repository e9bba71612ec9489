#pragma once

#include "core/loans/LoanRows.h"
#include "core/transactions/AutomaticTransactions.h"

// The automatic rows a loan names, as the loan writers wrote them: the receipt of the loan amount
// into the receiving account on the loan date, and each paid instalment's payment from its
// paying account on the day it was paid.
namespace LoanAutomaticRows {

AutomaticTransactions::Expected receipt(const LoanRow &loan);
AutomaticTransactions::Expected payment(const LoanTermRow &term);

} // namespace LoanAutomaticRows
