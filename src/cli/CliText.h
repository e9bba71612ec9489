#pragma once

#include <QString>

// The texts kelvaro-cli prints for scripts: amounts and fields of tab-separated lines, and the
// Persian messages shared by the command groups.
namespace CliText {

// Whole rials without grouping, as scripts read numbers: 0 as "0", 1250000 as "1250000", and
// 15 digits exactly, never in scientific notation. Under --display, as the windows write it
// (DisplayFormat::amountOrZero in the user's digits and unit).
QString plainAmount(double amount);
// A date ("1403/05/10"), a time, or a caption of the program's with a date in it, as stored;
// under --display in the user's digits, as the windows write it (DisplayFormat::digits).
QString plainDigits(const QString &text);

// The leading option that makes the output read as the windows show it, for a person: amounts, dates,
// report pages and charts in the digits and unit chosen in the settings window.
inline const QString DisplayOption = QStringLiteral("--display");
void useDisplayFormat();

// A tab or line break inside a text would split its line or field.
QString field(QString text);

// "usage: kelvaro-cli ..." in Persian.
QString usage(const QString &synopsis);

// The refusal of a typed year that is not a year: "TYPED: ..." for standard error.
QString invalidYear(const QString &typed);

// A file that could not be written, with the cause the system gave, in Persian where it is a
// common one (SystemErrorText).
QString fileNotWritten(const QString &filePath, const QString &cause);

} // namespace CliText
