/*
 * Puts each instalment among the paid or the remaining by its pay date alone, totalling both
 * groups in one pass.
 */
#include "core/loans/LoanSummary.h"

LoanSummary LoanSummary::of(const QList<LoanTermRow> &terms)
{
    LoanSummary summary;
    for (const LoanTermRow &term : terms) {
        if (term.isPaid()) {
            ++summary.paidCount;
            summary.paidSum += term.termValue;
        } else {
            ++summary.remainingCount;
            summary.remainingSum += term.termValue;
        }
    }
    return summary;
}
