#pragma once

#include <QString>

#include <optional>

// Cheque leaf numbers are digit texts, but they are compared and counted as whole numbers: as
// text "9" would sort after "15" and "1000000" before "1500". Arithmetic is 64-bit, so the ten
// digits of a book number (more than a 32-bit integer holds) are exact.
namespace LeafNumber {

// The most digits a number may have to be read: far beyond a book's ten, within 64 bits.
inline constexpr int MaxReadableDigits = 18;

// The value of a text of ASCII digits (leading zeros allowed, nothing else, not even blanks);
// nothing for an empty text, any other character or more than MaxReadableDigits significant
// digits.
std::optional<qint64> value(const QString &text);

// The plain decimal text of a number, without leading zeros ("0" for zero).
QString text(qint64 number);

// True exactly for a text of ASCII digits only (and at least one).
bool isDigits(const QString &text);

} // namespace LeafNumber
