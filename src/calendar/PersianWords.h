#pragma once

#include <QString>

// Amounts and dates written out in Persian words, as cheques and receipts write them. The words
// are joined without spaces: the conjunction "و" sits directly between them, and a word ending in
// a letter that would join the next one carries a zero-width non-joiner (U+200C) so that the "و"
// after it stands apart on screen.

// The longest number numberToWords writes: the amounts of the program have at most 15 digits.
inline constexpr int NumberToWordsMaxDigits = 15;

// The words of a whole number given as 1 to 15 decimal digits ("0" gives "صفر"), with the scale
// words "هزار", "ميليون", "ميليارد" and, for the fifth group of three digits, "تريليون". Only the
// first 15 characters are read; a character other than a digit counts as a zero, and leading
// zeros are passed over ("0001" is "یک", "000" is "صفر").
QString numberToWords(const QString &digits);

// The words of one group of 1 to 3 digits, padded on the left with zeros; "000" gives empty text.
QString groupToWords(const QString &group);

// "پنجم فروردين ماه  " and the year in words for "1389/01/05": the ordinal of the day, the month's
// name, the word "ماه" and two spaces, then numberToWords of the year. The text is first normalised
// as a typed date (normalizeSolarHijriText); on failure returns false with its message in error.
bool solarHijriDateInWords(const QString &dateText, QString &words, QString &error);
