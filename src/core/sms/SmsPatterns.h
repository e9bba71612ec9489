#pragma once

#include <QRegularExpression>
#include <QString>

// The pieces of a bank text message that the parser and the splitter both recognise. Every
// pattern works on normalizedSmsText: ASCII digits, Persian ی and ک, "," between digit groups,
// no joiners or direction marks.
namespace SmsPatterns {

// ASCII digits; ي ك ى as ی ک ی, أ إ as ا; the Arabic thousands separator and comma as ",", the
// decimal separator as "."; zero-width joiners, direction marks and kashida removed; line
// breaks as "\n", other spaces as " ".
QString normalized(const QString &text);

// An amount as one capture group: digits with whatever "," or "." stand between them, and
// groups of three after single spaces. readAmount tells whether the grouping is a bank's.
const QString &numberPattern();

// The kind words followed by their amount ("برداشت300,000", "واریز: 1,000"): group 1 the word,
// group 2 the amount.
const QRegularExpression &kindAmount();
// Any kind word (a payment or a receipt) as a whole word or at a word's start: group 1.
const QRegularExpression &kindWord();
// A kind word with the verb that says it happened ("واریز شد", "برداشت گردید", "کسر شد"): group 1
// the word. It states the movement, where other kind words may only name the service
// ("انتقال وجه").
const QRegularExpression &kindVerb();
// "مبلغ" followed by an optional unit ("تومان", "(تومان)": group 1), an optional sign (group 2)
// and the amount (group 3).
const QRegularExpression &labelledAmount();
// A signed amount standing alone ("+120,000,000", "-45,000"): sign group 1, amount group 2.
const QRegularExpression &signedAmount();
// The balance: "مانده" or "موجودی" (also "مانده حساب"), an optional sign before (group 1) or
// after (group 3) the amount (group 2).
const QRegularExpression &balance();
// "قابل برداشت" with its amount: not a movement, removed before the kind words are looked for.
const QRegularExpression &withdrawableAmount();

// Dates: year/month/day (groups 1-3); yymmdd-hh:mm (groups 1-3, time groups 4-5); month/day
// (groups 1-2) without a year.
const QRegularExpression &fullDate();
const QRegularExpression &compactDate();
const QRegularExpression &monthDay();
// hh:mm (groups 1-2), optionally with seconds.
const QRegularExpression &timeOfDay();

const QRegularExpression &oneTimeCode();
const QRegularExpression &advertisement();
// "تومان" or "تومن".
const QRegularExpression &toman();
// The number that ends at numberEnd is followed (after spaces) by تومان: that number, and only
// that one, is in tomans.
bool tomanFollows(const QString &normalizedText, qsizetype numberEnd);

// A line that only names the account: "حساب1234567890", "سپرده: 0101-55", "10.10055857.1".
bool isAccountLine(const QString &normalizedLine);
// A line that opens a new message: a kind word first, the account, a signed amount, a bank's
// name, a one-time code.
bool startsMessage(const QString &normalizedLine);
// A line holding a date in one of the three shapes.
bool hasDate(const QString &normalizedLine);
// A line holding a movement's amount (not the balance).
bool hasAmount(const QString &normalizedLine);

enum class AmountReading
{
    Read,
    TooLong,
    BadGrouping
};
// A number of numberPattern in rials: plain digits ("1500000"), or groups of three after the first
// one to three digits, all set apart by "," ("1,500,000"; "٬" reads as ","), all by "."
// ("1.500.000") or all by one space ("1 500 000"). Any other grouping ("1,5000,000", "12,34",
// "1,500.000") is BadGrouping; more than 15 digits TooLong.
AmountReading readAmount(const QString &number, double &amount);

} // namespace SmsPatterns
