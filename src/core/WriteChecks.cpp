/*
 * Each check returns its outcome as a value, for an editor to show; enforce() turns a failed one
 * into a WriteRefused exception for code that must stop.
 */
#include "core/WriteChecks.h"

#include "calendar/SolarHijriCalendar.h"
#include "core/WriteRefused.h"

#include <cmath>

namespace WriteChecks {

ValidationResult checkDate(const QString &date, const QString &field)
{
    if (!isValidSolarHijriText(date))
        return ValidationResult::failure(field, InvalidDateTextMessage);
    return ValidationResult::success();
}

ValidationResult checkAmount(double amount, const QString &field)
{
    // NaN compares false with everything, so the limit test alone would let it through. The limit
    // itself is already refused, for negative amounts too.
    if (!std::isfinite(amount) || std::fabs(amount) >= AmountLimit)
        return ValidationResult::failure(field, AmountTooLongMessage);
    // 12.5 truncates to 12 and is refused; -3.0 passes.
    if (amount != std::trunc(amount))
        return ValidationResult::failure(field, AmountNotWholeMessage);
    return ValidationResult::success();
}

ValidationResult checkLength(const QString &text, int maxLength, const QString &field, const QString &subject)
{
    if (text.size() <= maxLength)
        return ValidationResult::success();
    return ValidationResult::failure(
        field,
        QStringLiteral("%1 نمی‌تواند بیش از %2 حرف باشد؛ اکنون %3 حرف است.")
            .arg(subject)
            .arg(maxLength)
            .arg(text.size()));
}

void enforce(const ValidationResult &result)
{
    // A warning throws as well, because ok() looks at the message and not at the kind.
    if (!result.ok())
        throw WriteRefused(result);
}

} // namespace WriteChecks
