#include "core/sms/SmsParser.h"

#include "calendar/ShortYear.h"
#include "calendar/SolarHijriCalendar.h"
#include "core/WriteChecks.h"
#include "core/sms/SmsPatterns.h"
#include "core/sms/SmsSplitter.h"
#include "core/sms/SmsTitle.h"

#include <QRegularExpression>

#include <cmath>

namespace SmsParser {

namespace {

using namespace SmsPatterns;

struct SolarDay
{
    int year = 0;
    int month = 0;
    int day = 0;
};

SolarDay solarDay(const QDate &date)
{
    SolarDay result{date.year(), date.month(), date.day()};
    gregorianToSolarHijri(result.year, result.month, result.day);
    return result;
}

QString dateText(int year, int month, int day)
{
    return QStringLiteral("%1/%2/%3")
        .arg(year, 4, 10, QChar(u'0'))
        .arg(month, 2, 10, QChar(u'0'))
        .arg(day, 2, 10, QChar(u'0'));
}

// A two-digit year is the one ending in those digits from 79 years before to 20 years after the
// current year, as for a typed date (ShortYear.h); four digits stay.
QString fullYear(const QString &yearText, int currentYear)
{
    return completeShortYear(yearText, true, currentYear);
}

// Month and day without a year: the latest year whose date is not after today and exists
// (30 Esfand only in a leap year).
QString dateWithoutYear(int month, int day, const SolarDay &today)
{
    for (int year = today.year; year > today.year - 5; --year) {
        const bool afterToday =
            year == today.year && (month > today.month || (month == today.month && day > today.day));
        if (!afterToday && isValidDate(year, month, day, true))
            return dateText(year, month, day);
    }
    return {};
}

// Replaces the matched text by spaces, so that no later pattern reads it again while the
// positions of the rest stay as they were.
void blankOut(QString &text, const QRegularExpressionMatch &match)
{
    text.replace(match.capturedStart(), match.capturedLength(), QString(match.capturedLength(), u' '));
}

// Why the number cannot be the amount; empty when it is read into amount.
QString amountProblem(const QString &number, double &amount)
{
    switch (readAmount(number, amount)) {
    case AmountReading::Read:
        return {};
    case AmountReading::TooLong:
        return AmountTooLongReason;
    case AmountReading::BadGrouping:
        break;
    }
    return AmountGroupingReason.arg(number);
}

SmsReading skipped(const QString &message, const QString &reason)
{
    return {message, std::nullopt, reason};
}

TransactionType kindOfWord(const QString &word)
{
    return word == QStringLiteral("واریز") ? TransactionType::Receipt : TransactionType::Payment;
}

// The date, and the time in whatever shape it comes, into the draft; both taken out of the text.
void readDate(QString &text, const QDate &today, SmsDraft &draft)
{
    const SolarDay now = solarDay(today);
    QRegularExpressionMatch match = fullDate().match(text);
    if (match.hasMatch()) {
        draft.date = fullYear(match.captured(1), now.year) + u'/' +
                     match.captured(2).rightJustified(2, u'0') + u'/' +
                     match.captured(3).rightJustified(2, u'0');
        blankOut(text, match);
    } else if (match = compactDate().match(text); match.hasMatch()) {
        draft.date =
            fullYear(match.captured(1), now.year) + u'/' + match.captured(2) + u'/' + match.captured(3);
        if (match.captured(4).toInt() < 24 && match.captured(5).toInt() < 60)
            draft.time = match.captured(4).rightJustified(2, u'0') + u':' + match.captured(5);
        blankOut(text, match);
    } else if (match = monthDay().match(text); match.hasMatch()) {
        draft.date = dateWithoutYear(match.captured(1).toInt(), match.captured(2).toInt(), now);
        blankOut(text, match);
    } else {
        draft.date = dateToSolarHijriText(today);
        draft.dateFromMessage = false;
    }
    if (draft.time.isEmpty()) {
        match = timeOfDay().match(text);
        if (match.hasMatch()) {
            draft.time = match.captured(1).rightJustified(2, u'0') + u':' + match.captured(2);
            blankOut(text, match);
        }
    }
}

struct FoundAmount
{
    QString text;
    std::optional<TransactionType> kind;
    bool inTomans = false;
};

TransactionType kindOfSign(const QString &sign)
{
    return sign == QStringLiteral("-") ? TransactionType::Payment : TransactionType::Receipt;
}

// The kind word closest to the amount, before or after it: a message may name a service
// ("انتقال وجه", "پرداخت قبض") far from where it says which way the money went.
std::optional<TransactionType> nearestKind(const QString &text, const QRegularExpressionMatch &amount)
{
    std::optional<TransactionType> kind;
    qsizetype nearest = text.size() + 1;
    for (QRegularExpressionMatchIterator it = kindWord().globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch word = it.next();
        const qsizetype distance = word.capturedEnd() <= amount.capturedStart()
                                       ? amount.capturedStart() - word.capturedEnd()
                                       : word.capturedStart() - amount.capturedEnd();
        if (distance < nearest) {
            nearest = distance;
            kind = kindOfWord(word.captured(1));
        }
    }
    return kind;
}

// The amount and its kind: a kind word with its amount, "مبلغ" with a sign or a kind word
// elsewhere, or a signed amount alone. A sign is the kind; otherwise a verb saying what happened
// to the account ("واریز شد") outranks the words that only name the service.
FoundAmount findAmount(const QString &text)
{
    const QRegularExpressionMatch verb = kindVerb().match(text);
    const std::optional<TransactionType> stated =
        verb.hasMatch() ? std::optional(kindOfWord(verb.captured(1))) : std::nullopt;

    QRegularExpressionMatch match = kindAmount().match(text);
    if (match.hasMatch())
        return {match.captured(2), stated.value_or(kindOfWord(match.captured(1))),
                tomanFollows(text, match.capturedEnd(2))};
    match = labelledAmount().match(text);
    if (match.hasMatch()) {
        FoundAmount found{match.captured(3), stated, tomanFollows(text, match.capturedEnd(3))};
        found.inTomans = found.inTomans || match.hasCaptured(1);
        if (match.hasCaptured(2))
            found.kind = kindOfSign(match.captured(2));
        else if (!found.kind)
            found.kind = nearestKind(text, match);
        return found;
    }
    match = signedAmount().match(text);
    if (match.hasMatch())
        return {match.captured(2), kindOfSign(match.captured(1)), tomanFollows(text, match.capturedEnd(2))};
    return {};
}

} // namespace

SmsReading read(const QString &message, const QDate &today)
{
    if (message.size() > MaxMessageChars)
        return skipped(message, TooLongReason);
    QString text = normalized(message);
    if (oneTimeCode().match(text).hasMatch())
        return skipped(message, OneTimeCodeReason);

    SmsDraft draft;
    draft.message = message;

    // The balance first: its number and its sign are not the movement's.
    const QRegularExpressionMatch balanceMatch = balance().match(text);
    bool balanceInTomans = false;
    if (balanceMatch.hasMatch()) {
        double stated = 0;
        if (const QString problem = amountProblem(balanceMatch.captured(2), stated); !problem.isEmpty())
            return skipped(message, problem);
        const bool negative = balanceMatch.captured(1) == QStringLiteral("-") ||
                              balanceMatch.captured(3) == QStringLiteral("-");
        draft.balance = negative ? -stated : stated;
        balanceInTomans = tomanFollows(text, balanceMatch.capturedEnd());
        blankOut(text, balanceMatch);
    }
    for (QRegularExpressionMatchIterator it = withdrawableAmount().globalMatch(text); it.hasNext();)
        blankOut(text, it.next());

    if (!draft.balance && advertisement().match(text).hasMatch())
        return skipped(message, AdvertisementReason);

    readDate(text, today, draft);
    const FoundAmount found = findAmount(text);
    if (found.text.isEmpty())
        return skipped(message, NoAmountReason);
    if (const QString problem = amountProblem(found.text, draft.amount); !problem.isEmpty())
        return skipped(message, problem);
    if (draft.amount == 0)
        return skipped(message, NoAmountReason);
    if (!found.kind)
        return skipped(message, NoKindReason);
    draft.kind = *found.kind;
    draft.title = SmsTitle::of(message, draft.kind);
    if (!isValidSolarHijriText(draft.date))
        return skipped(message, InvalidDateReason);
    // A bank reports what has happened: a later date is a misread or mistyped message. Stored
    // date texts sort as their days do.
    if (draft.date > dateToSolarHijriText(today))
        return skipped(message, FutureDateReason);

    // Each number in its own unit: a bank may state the amount in tomans and the balance in rials.
    if (found.inTomans)
        draft.amount *= 10;
    if (draft.balance && balanceInTomans)
        *draft.balance *= 10;
    if (draft.amount >= WriteChecks::AmountLimit ||
        (draft.balance && std::abs(*draft.balance) >= WriteChecks::AmountLimit))
        return skipped(message, AmountTooLongReason);
    return {message, draft, QString()};
}

QList<SmsReading> readAll(const QString &pasted, const QDate &today)
{
    QList<SmsReading> readings;
    for (const QString &message : SmsSplitter::split(pasted))
        readings << read(message, today);
    return readings;
}

} // namespace SmsParser
