#pragma once

#include "core/DisplayFormat.h"
#include "core/ValidationResult.h"
#include "core/units/Unit.h"

#include <QString>

// Amounts in an account's own unit: how they are checked, written for the reader and written
// for files and scripts. An amount of the rial is whole rials and is shown as every rial amount
// is (DisplayFormat, tomans included); an amount of another unit has up to the unit's decimals
// and is never shown in tomans, which are a tenth of a rial only.
namespace UnitAmount {

inline const QString TooManyDecimalsMessage = QStringLiteral("مبلغ به «%1» حداکثر %2 رقم اعشار دارد.");

// The amount rounded to the unit's decimals, halves away from zero.
double rounded(double amount, int decimals);

// A finite amount below the amount limit with no more decimals than the unit has; for the rial
// WriteChecks::checkAmount. The sign is the caller's business.
ValidationResult check(double amount, const Unit &unit, const QString &field);

// "#,#" with exactly the unit's decimals, in the chosen digits; the rial as DisplayFormat's
// amountOrZero (rials or tomans).
QString number(double amount, const Unit &unit,
               const DisplayFormat::Options &options = DisplayFormat::current());
// number() followed by a space and the unit's symbol; for the rial DisplayFormat's unit word.
QString text(double amount, const Unit &unit,
             const DisplayFormat::Options &options = DisplayFormat::current());

// The amount for files and kelvaro-cli: Latin digits, no grouping, "." before at most the unit's
// decimals, trailing zeros left out ("100.5", "1500").
QString plain(double amount, int decimals);

} // namespace UnitAmount
