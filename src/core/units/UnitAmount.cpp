/*
 * Rounds, checks and writes amounts kept as doubles in a unit with a fixed number of decimals.
 * Reading and writing go through one rounding step, so what is shown and what goes to files agree
 * on the value. The rial leaves early for DisplayFormat, which alone knows about tomans.
 */
#include "core/units/UnitAmount.h"

#include "core/WriteChecks.h"

#include <cmath>

namespace {

constexpr QChar PersianThousands(0x066C);
constexpr QChar PersianDecimal(0x066B);

double scale(int decimals)
{
    return std::pow(10.0, decimals);
}

// The digits of a non-negative number with exactly `decimals` decimals and "," between groups
// of three of its whole part.
QString grouped(double size, int decimals)
{
    const QString digits = QString::number(size, 'f', decimals);
    const qsizetype point = digits.indexOf(u'.');
    const qsizetype wholeLength = point < 0 ? digits.size() : point;
    QString result;
    for (qsizetype i = 0; i < wholeLength; ++i) {
        // A comma goes in where a multiple of three whole digits remains: 1234567 gets one before
        // its second and fifth digits, giving 1,234,567.
        if (i > 0 && (wholeLength - i) % 3 == 0)
            result += u',';
        result += digits.at(i);
    }
    return result + digits.mid(wholeLength);
}

} // namespace

namespace UnitAmount {

double rounded(double amount, int decimals)
{
    const double factor = scale(decimals);
    // NaN, or an amount that overflows when scaled, ends as 0.
    const double result = std::round(amount * factor) / factor;
    return std::isfinite(result) ? result : 0.0;
}

ValidationResult check(double amount, const Unit &unit, const QString &field)
{
    if (unit.decimals == 0)
        return WriteChecks::checkAmount(amount, field);
    if (!std::isfinite(amount) || std::fabs(amount) >= WriteChecks::AmountLimit)
        return ValidationResult::failure(field, WriteChecks::AmountTooLongMessage);
    // A decimal typed as 100.07 is stored as the nearest double: it has the unit's decimals when
    // scaling it lands within rounding error of a whole number.
    const double scaled = amount * scale(unit.decimals);
    // With 2 decimals 100.07 scales to about 10007 and passes; 100.075 scales to about 10007.5 and
    // is refused.
    if (std::fabs(scaled - std::round(scaled)) > 1e-6)
        return ValidationResult::failure(field, TooManyDecimalsMessage.arg(unit.name).arg(unit.decimals));
    return ValidationResult::success();
}

QString number(double amount, const Unit &unit, const DisplayFormat::Options &options)
{
    if (unit.id == RialUnitId)
        return DisplayFormat::amountOrZero(amount, options);
    const double value = rounded(amount, unit.decimals);
    QString latin = grouped(std::fabs(value), unit.decimals);
    // The sign is read after rounding, so -0.004 with 2 decimals shows no minus.
    if (value < 0)
        latin.prepend(u'-');
    if (!options.persianDigits)
        return latin;
    QString result = DisplayFormat::digits(latin, options);
    result.replace(u',', PersianThousands);
    result.replace(u'.', PersianDecimal);
    return result;
}

QString text(double amount, const Unit &unit, const DisplayFormat::Options &options)
{
    if (unit.id == RialUnitId)
        return DisplayFormat::amountWithUnit(amount, options);
    return number(amount, unit, options) + u' ' + unit.symbol;
}

QString plain(double amount, int decimals)
{
    QString result = QString::number(rounded(amount, decimals), 'f', decimals);
    // Without a point the zeros belong to the whole part: 1500 must stay 1500.
    if (result.contains(u'.')) {
        while (result.endsWith(u'0'))
            result.chop(1);
        if (result.endsWith(u'.'))
            result.chop(1);
    }
    if (result == QStringLiteral("-0"))
        result = QStringLiteral("0");
    return result;
}

} // namespace UnitAmount
