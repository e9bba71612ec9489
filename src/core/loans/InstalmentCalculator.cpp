#include "core/loans/InstalmentCalculator.h"

#include <cmath>

namespace InstalmentCalculator {

namespace {

// The formula works in floating point: a result that is a whole rial may come out a few units of
// the last digit above it, which must not round up to the next rial. The slack grows with the
// amount, as those units do: a hair at ten digits, far below a rial.
constexpr double RelativeRoundingSlack = 1e-15;

double roundUpToRial(double amount)
{
    return std::ceil(amount - amount * RelativeRoundingSlack);
}

} // namespace

std::optional<Result> calculate(double principal, double yearlyRatePercent, int count)
{
    if (count < 1 || !(principal >= 0) || !(yearlyRatePercent >= 0))
        return std::nullopt;
    double instalment = principal / count;
    if (yearlyRatePercent > 0) {
        const double rate = yearlyRatePercent / 1200.0;
        // (1 + r)^n - 1 straight from r: subtracting 1 from a computed (1 + r)^n cancels the
        // leading digits and leaves an error that a ten-digit loan turns into a whole rial.
        const double growthLessOne = std::expm1(count * std::log1p(rate));
        instalment = principal * rate * (1.0 + growthLessOne) / growthLessOne;
    }
    const double rounded = roundUpToRial(instalment);
    return Result{rounded, rounded * count};
}

} // namespace InstalmentCalculator
