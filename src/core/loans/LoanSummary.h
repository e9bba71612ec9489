#pragma once

#include "core/loans/LoanRows.h"

#include <QList>

// What the loan list shows under the instalments: how many are paid and how many remain, and
// the sums of their amounts.
struct LoanSummary
{
    int paidCount = 0;
    int remainingCount = 0;
    double paidSum = 0;
    double remainingSum = 0;

    static LoanSummary of(const QList<LoanTermRow> &terms);
};
