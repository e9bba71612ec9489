#include "core/loans/LoanSummary.h"

LoanSummary LoanSummary::of(const QList<LoanTermRow> &terms)
{
    LoanSummary summary;
    for (const LoanTermRow &term : terms) {
        if (term.isPaid()) {
            ++summary.paidCount;
            summary.paidSum += term.TermValue;
        } else {
            ++summary.remainingCount;
            summary.remainingSum += term.TermValue;
        }
    }
    return summary;
}
