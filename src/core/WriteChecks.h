#pragma once

#include "core/ValidationResult.h"

#include <QString>

// The checks that every writer of the engine runs on the values it stores, shared so that the
// transaction writer, the account editor and the later cheque, loan and budget writers refuse
// the same things with the same words.
namespace WriteChecks {

// Whole rials of up to 15 digits: exact in the REAL columns (below 2^53) and within the words
// of numberToWords.
inline constexpr int AmountMaxDigits = 15;
inline constexpr double AmountLimit = 1e15;

inline const QString AmountTooLongMessage =
    QStringLiteral("مبلغ نمی‌تواند بیش از 15 رقم باشد.");
inline const QString AmountNotWholeMessage = QStringLiteral("مبلغ باید عدد صحیح (ریال) باشد.");

// A stored date: ten characters "YYYY/MM/DD" that the Solar Hijri calendar has
// (isValidSolarHijriText); else InvalidDateTextMessage.
ValidationResult checkDate(const QString &date, const QString &field);

// A whole amount of at most AmountMaxDigits digits (its sign is the caller's business).
ValidationResult checkAmount(double amount, const QString &field);

// At most maxLength characters; the message names the input ("عنوان", "توضيحات") and its length.
ValidationResult checkLength(const QString &text, int maxLength, const QString &field,
                             const QString &subject);

// Throws WriteRefused for a failure; a success passes.
void enforce(const ValidationResult &result);

} // namespace WriteChecks
