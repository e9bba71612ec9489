#pragma once

#include <QString>

#include <optional>

// An amount as statements write it: Persian or Latin digits, "," "٬" "." "٫" as separators, a
// sign before or after, or parentheses for a minus ("(1,250,000)"), and a currency word beside
// it. Where both "," and "." occur the later one is the decimal point; where only one of them
// occurs it groups thousands when it occurs more than once or has exactly three digits after it.
namespace StatementAmount {

// The signed amount; nothing for empty text or text that is no amount.
std::optional<double> read(const QString &text);

} // namespace StatementAmount
