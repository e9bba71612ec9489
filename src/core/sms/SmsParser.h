#pragma once

#include "core/sms/SmsDraft.h"

#include <QDate>
#include <QList>
#include <QString>

// Reads bank text messages into drafts of transactions. A message gives its kind and amount
// ("برداشت300,000", "واریز300,000", "خرید500,000", "مبلغ52,110" with a kind word elsewhere, or a
// signed "+120,000,000" / "-45,000"), optionally the balance ("مانده19,061,382"), and its date as
// yy/mm/dd or yyyy/mm/dd, yymmdd-hh:mm or mm/dd (the latest year that does not put the date after
// today); a message without a date is dated today. Digits may be Persian or Arabic; an amount
// is written as banks write one (SmsPatterns::readAmount) or the message is skipped, never read
// as a piece of it. Amounts are rials unless the message says تومان. One-time codes,
// advertisements, messages without an amount or a kind, messages longer than any bank's and
// messages dated after today are skipped with their reason.
//
// The parser never throws, and its patterns keep their repetitions apart (a run of spaces or
// digits is always followed by something the run cannot take, a number is taken whole), so that
// a long or hostile text cannot make them backtrack for long.
namespace SmsParser {

// Longer than any bank's message (several text messages' worth): not one.
inline constexpr qsizetype MaxMessageChars = 1000;
inline const QString TooLongReason =
    QStringLiteral("پیامک بیش از %1 نویسه دارد و پیامک بانک نیست").arg(MaxMessageChars);
inline const QString OneTimeCodeReason = QStringLiteral("رمز یکبار مصرف یا کد تایید است");
inline const QString AdvertisementReason = QStringLiteral("پیامک تبلیغاتی است");
inline const QString NoAmountReason = QStringLiteral("مبلغی در پیامک نیست");
inline const QString NoKindReason = QStringLiteral("برداشت یا واریز بودن آن معلوم نیست");
inline const QString AmountTooLongReason = QStringLiteral("مبلغ بیش از 15 رقم است");
// %1: the number as the message has it (ASCII digits).
inline const QString AmountGroupingReason =
    QStringLiteral("ارقام «%1» به شکلی که بانک‌ها مبلغ را "
                   "می‌نویسند جدا نشده است");
inline const QString InvalidDateReason = QStringLiteral("تاریخ پیامک معتبر نیست");
inline const QString FutureDateReason = QStringLiteral("تاریخ پیامک بعد از امروز است");

// One message; today (a Gregorian date) dates a message without one and completes short years.
SmsReading read(const QString &message, const QDate &today);

// Every message of a pasted text (SmsSplitter), in the order pasted.
QList<SmsReading> readAll(const QString &pasted, const QDate &today);

} // namespace SmsParser
