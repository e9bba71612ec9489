#include "core/statements/StatementDate.h"

#include "calendar/ShortYear.h"
#include "calendar/SolarHijriCalendar.h"
#include "core/AsciiDigits.h"

#include <QRegularExpression>
#include <QStringList>

namespace StatementDate {

namespace {

// The first year taken as Gregorian: Solar Hijri years run in the 1300s and 1400s.
constexpr int FirstGregorianYear = 1700;

// The date part alone, split at its separators; empty for a text of another shape.
QStringList partsOf(const QString &text)
{
    QString date = asciiDigits(text).trimmed();
    // A time after the date ("1405/10/09 14:30", "2024-12-31T00:00:00").
    static const QRegularExpression timeStart(QStringLiteral("[ T]"));
    const qsizetype cut = date.indexOf(timeStart);
    if (cut > 0)
        date.truncate(cut);
    static const QRegularExpression compact(QStringLiteral("^(\\d{4})(\\d{2})(\\d{2})$"));
    if (const QRegularExpressionMatch match = compact.match(date); match.hasMatch())
        return {match.captured(1), match.captured(2), match.captured(3)};
    static const QRegularExpression separated(
        QStringLiteral("^(\\d{1,4}) *[/\\-.'] *(\\d{1,2}) *[/\\-.'] *(\\d{1,4})$"));
    const QRegularExpressionMatch match = separated.match(date);
    if (!match.hasMatch())
        return {};
    return {match.captured(1), match.captured(2), match.captured(3)};
}

QString textOf(QString yearText, int month, int day, bool yearFirst)
{
    // A short year first is the Persian banks' "05/10/09"; a short year last is a Gregorian one.
    if (yearText.size() < 4)
        yearText = completeShortYear(yearText, yearFirst);
    int year = yearText.toInt();
    if (year >= FirstGregorianYear) {
        if (!gregorianToSolarHijri(year, month, day))
            return {};
    } else if (!isValidDate(year, month, day, true)) {
        return {};
    }
    const QString text = QStringLiteral("%1/%2/%3")
                             .arg(year, 4, 10, QLatin1Char('0'))
                             .arg(month, 2, 10, QLatin1Char('0'))
                             .arg(day, 2, 10, QLatin1Char('0'));
    // The calendar knows "0702/01/02", the ledger does not: a draft's date is one the transaction
    // writer stores, or a single such row would refuse the whole file at saving.
    return isValidSolarHijriText(text) ? text : QString();
}

} // namespace

QString toSolarHijri(const QString &text, Order order)
{
    const QStringList parts = partsOf(text);
    if (parts.isEmpty())
        return {};
    const bool allShort = parts.at(0).size() <= 2 && parts.at(2).size() <= 2;
    if (parts.at(0).size() > 2 || (allShort && order == Order::YearFirst))
        return parts.at(2).size() > 2 ? QString()
                                      : textOf(parts.at(0), parts.at(1).toInt(), parts.at(2).toInt(), true);
    const int first = parts.at(0).toInt();
    const int second = parts.at(1).toInt();
    if (order == Order::MonthFirst)
        return textOf(parts.at(2), first, second, false);
    return textOf(parts.at(2), second, first, false);
}

Order orderOf(const QStringList &texts, Order otherwise)
{
    bool monthFirstSeen = false;
    for (const QString &text : texts) {
        const QStringList parts = partsOf(text);
        if (parts.isEmpty() || parts.at(0).size() > 2)
            continue;
        if (parts.at(2).size() <= 2 && otherwise == Order::YearFirst)
            continue;
        if (parts.at(0).toInt() > 12)
            return Order::DayFirst;
        monthFirstSeen = monthFirstSeen || parts.at(1).toInt() > 12;
    }
    return monthFirstSeen ? Order::MonthFirst : otherwise;
}

} // namespace StatementDate
