/*
 * Describes a loan's receipt and an instalment's payment by stored id, type, account and date, so
 * that callers can find that transaction.
 */
#include "core/loans/LoanAutomaticRows.h"

namespace LoanAutomaticRows {

AutomaticTransactions::Expected receipt(const LoanRow &loan)
{
    return {loan.transId, TransactionType::Receipt, loan.accId, loan.loanDate};
}

AutomaticTransactions::Expected payment(const LoanTermRow &term)
{
    return {term.transId, TransactionType::Payment, term.accId, term.payDate};
}

} // namespace LoanAutomaticRows
