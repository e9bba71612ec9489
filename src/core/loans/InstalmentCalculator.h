#pragma once

#include <optional>

// The usual bank formula for a loan paid back in equal monthly instalments, offered by the loan
// editor's "محاسبه" button as a suggestion the user may overwrite; the schedule itself only ever
// uses the amounts the user keeps.
namespace InstalmentCalculator {

struct Result
{
    double instalment = 0; // each monthly instalment, a whole rial rounded up
    double total = 0;      // instalment x count: what is paid back with interest
};

// Monthly rate r = yearlyRatePercent / 1200; instalment = P·r·(1+r)^n / ((1+r)^n − 1), or P / n
// without interest, rounded up to a whole rial so that the instalments never pay back less than
// the formula asks. Nothing for a count below 1, a negative amount or rate.
std::optional<Result> calculate(double principal, double yearlyRatePercent, int count);

} // namespace InstalmentCalculator
