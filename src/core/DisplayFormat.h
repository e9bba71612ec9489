#pragma once

#include <QString>

// How the windows, the report pages and the charts write numbers for the reader: Persian or Latin
// digits, and amounts in rials or tomans. Stored amounts, exported files and kelvaro-cli's plain
// output stay in Latin digits and rials whatever is chosen here; they do not come through here.
namespace DisplayFormat {

struct Options
{
    // ۰-۹ with the separators ٬ (thousands) and ٫ (decimal), and ٪ after a percentage.
    bool persianDigits = false;
    // A toman is ten rials: an amount shows a tenth of its rials, with one decimal when the
    // rials are not a multiple of ten, and the unit word "تومان" instead of "ریال".
    bool tomans = false;
};

// The process's choice: the windows set it from the settings when they start and whenever the
// settings window saves; kelvaro-cli sets it only under --display. Until then Latin rials, the
// form of files and scripts.
Options current();
void setCurrent(const Options &options);

// The text with its ASCII digits 0-9 written in the chosen digits; every other character kept.
// For dates ("1405/10/01"), numbers and numbers inside captions.
QString digits(const QString &text, const Options &options = current());

// A text without letters (a date, a time, a count, a cheque number) in the chosen digits; a text
// with letters, such as a name typed by the user, is kept as it is.
QString figure(const QString &text, const Options &options = current());

// An amount of rials as a grid shows it: "#,#", negative with "-", zero as the empty text.
QString amount(double rials, const Options &options = current());
// The same with zero as "0" (in the chosen digits), for labels and report totals.
QString amountOrZero(double rials, const Options &options = current());
// The unit word of amounts: "ریال" or "تومان".
QString unitWord(const Options &options = current());
// amountOrZero followed by a space and the unit word.
QString amountWithUnit(double rials, const Options &options = current());
// A whole number of rials in words followed by the unit word; in tomans the words of the tomans,
// and of the remaining rials when the amount is not a multiple of ten ("... تومان و پنج ریال"),
// and less than a toman in rials alone.
// The sign is not written.
QString amountInWords(double rials, const Options &options = current());

// A share in percent with one decimal: "48.3%" or "۴۸٫۳٪".
QString percent(double share, const Options &options = current());
// The sign alone, after a box that takes a percentage: "%" or "٪".
QString percentSign(const Options &options = current());

// An amount as typed in an amount box: Persian, Arabic-Indic or Latin digits, grouped by "," or
// "٬" or not, with "." or "٫" as decimal point; in tomans it is multiplied by ten. Returns the
// rials, or false in ok for a text that is not a number. An empty text is not a number either.
double typedAmount(const QString &typed, bool *ok, const Options &options = current());

// The typed text as bare ASCII digits with "." as decimal point: what an amount box shows while
// the user edits it.
QString bareNumber(const QString &typed);

} // namespace DisplayFormat
