#include "core/loans/InstalmentCalculator.h"

#include <cmath>

namespace InstalmentCalculator {

namespace {

// The formula works in floating point: a result that is a whole rial may come out a hair above
// it (3,000,000.0000001), which must not round up to the next rial.
constexpr double RoundingSlack = 1e-6;

double roundUpToRial(double amount)
{
    return std::ceil(amount - RoundingSlack);
}

} // namespace

std::optional<Result> calculate(double principal, double yearlyRatePercent, int count)
{
    if (count < 1 || !(principal >= 0) || !(yearlyRatePercent >= 0))
        return std::nullopt;
    double instalment = principal / count;
    if (yearlyRatePercent > 0) {
        const double rate = yearlyRatePercent / 1200.0;
        const double growth = std::pow(1.0 + rate, count);
        instalment = principal * rate * growth / (growth - 1.0);
    }
    const double rounded = roundUpToRial(instalment);
    return Result{rounded, rounded * count};
}

} // namespace InstalmentCalculator
