#include "calendar/SolarHijriCalendar.h"

#include "calendar/ShortYear.h"

#include <QStringList>
#include <QStringView>

#include <array>
#include <limits>

namespace {

constexpr std::array<int, 12> GregorianMonthLengths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr std::array<int, 12> SolarHijriMonthLengths = {31, 31, 31, 31, 31, 31, 30, 30, 30, 30, 30, 29};

// Days before each month, then the length of a common year, so that index 12 bounds the year.
constexpr std::array<int, 13> GregorianDaysBefore = {0,   31,  59,  90,  120, 151, 181,
                                                     212, 243, 273, 304, 334, 365};
constexpr std::array<int, 13> SolarHijriDaysBefore = {0,   31,  62,  93,  124, 155, 186,
                                                      216, 246, 276, 306, 336, 365};

// Julian Day Number of 1 Farvardin of Solar Hijri year 1.
constexpr qint64 SolarHijriEpoch = 1948320;

// Integer division rounding towards minus infinity, so that the leap rule and the day count stay
// one rule for year 0 and the years before it too.
qint64 floorDiv(qint64 numerator, qint64 denominator)
{
    const qint64 quotient = numerator / denominator;
    return (numerator % denominator != 0 && (numerator < 0) != (denominator < 0)) ? quotient - 1 : quotient;
}

// Julian Day Number of 1 Farvardin of the year. The 33-year rule puts eight leap years in every 33,
// and this count is the running total of those leap days, so it agrees with isLeapYear year by year.
qint64 farvardinFirst(qint64 year)
{
    return SolarHijriEpoch + 365 * (year - 1) + floorDiv(8 * year + 21, 33);
}

// The Solar Hijri year and 1-based day of year of a Julian Day Number on or after the epoch.
void solarHijriYearAndDay(qint64 julianDay, int &year, int &dayOfYear)
{
    // 12053 days make 33 years; the estimate is off by at most one year either way.
    qint64 y = (julianDay - SolarHijriEpoch) * 33 / 12053 + 1;
    while (farvardinFirst(y + 1) <= julianDay)
        ++y;
    while (farvardinFirst(y) > julianDay)
        --y;
    year = int(y);
    dayOfYear = int(julianDay - farvardinFirst(y) + 1);
}

// A part of a date text read as a decimal number: digits only (no sign, no spaces), and short
// enough not to overflow, as a typed date may carry any characters.
bool readDecimal(QStringView text, int &value)
{
    if (text.isEmpty() || text.size() > 18)
        return false;
    for (const QChar ch : text) {
        if (ch < u'0' || ch > u'9')
            return false;
    }
    const qint64 number = text.toLongLong();
    if (number > std::numeric_limits<int>::max())
        return false;
    value = int(number);
    return true;
}

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// Year, month and day of a stored date text, by the fixed positions of "YYYY/MM/DD".
bool readDateTextParts(const QString &text, int &year, int &month, int &day)
{
    const QStringView view(text);
    return readDecimal(view.mid(0, 4), year) && readDecimal(view.mid(5, 2), month) &&
           readDecimal(view.mid(8, 2), day);
}

const QStringList &solarHijriMonthNames()
{
    static const QStringList names = {
        QStringLiteral("فروردین"), QStringLiteral("اردیبهشت"), QStringLiteral("خرداد"),
        QStringLiteral("تیر"),     QStringLiteral("مرداد"),    QStringLiteral("شهریور"),
        QStringLiteral("مهر"),     QStringLiteral("آبان"),     QStringLiteral("آذر"),
        QStringLiteral("دی"),      QStringLiteral("بهمن"),     QStringLiteral("اسفند")};
    return names;
}

const QStringList &gregorianMonthNames()
{
    static const QStringList names = {
        QStringLiteral("ژانویه"), QStringLiteral("فوریه"),  QStringLiteral("مارس"),
        QStringLiteral("آوریل"),  QStringLiteral("مه"),     QStringLiteral("ژوئن"),
        QStringLiteral("ژولای"),  QStringLiteral("اوت"),    QStringLiteral("سپتامبر"),
        QStringLiteral("اکتبر"),  QStringLiteral("نوامبر"), QStringLiteral("دسامبر")};
    return names;
}

// Indexed from Sunday, as the weekday numbers of the date picker's grid.
const QStringList &dayNames()
{
    static const QStringList names = {QStringLiteral("یکشنبه"),  QStringLiteral("دوشنبه"),
                                      QStringLiteral("سه شنبه"), QStringLiteral("چهارشنبه"),
                                      QStringLiteral("پنجشنبه"), QStringLiteral("جمعه"),
                                      QStringLiteral("شنبه")};
    return names;
}

const QStringList &dayOrdinalWords()
{
    static const QStringList words = {
        QStringLiteral("یکم"),         QStringLiteral("دوم"),        QStringLiteral("سوم"),
        QStringLiteral("چهارم"),       QStringLiteral("پنجم"),       QStringLiteral("ششم"),
        QStringLiteral("هفتم"),        QStringLiteral("هشتم"),       QStringLiteral("نهم"),
        QStringLiteral("دهم"),         QStringLiteral("یازدهم"),     QStringLiteral("دوازدهم"),
        QStringLiteral("سیزدهم"),      QStringLiteral("چهاردهم"),    QStringLiteral("پانزدهم"),
        QStringLiteral("شانزدهم"),     QStringLiteral("هفدهم"),      QStringLiteral("هجدهم"),
        QStringLiteral("نوزدهم"),      QStringLiteral("بیستم"),      QStringLiteral("بیست و یکم"),
        QStringLiteral("بیست و دوم"),  QStringLiteral("بیست و سوم"), QStringLiteral("بیست و چهارم"),
        QStringLiteral("بیست و پنجم"), QStringLiteral("بیست و ششم"), QStringLiteral("بیست و هفتم"),
        QStringLiteral("بیست و هشتم"), QStringLiteral("بیست و نهم"), QStringLiteral("سی ام"),
        QStringLiteral("سی و یکم")};
    return words;
}

QString nameAt(const QStringList &names, int oneBasedIndex)
{
    return (oneBasedIndex >= 1 && oneBasedIndex <= names.size()) ? names.at(oneBasedIndex - 1) : QString();
}

// The length of a run of the same letter (case-insensitive) starting at position i.
qsizetype runLength(const QString &pattern, qsizetype i)
{
    const QChar letter = pattern.at(i).toLower();
    qsizetype end = i + 1;
    while (end < pattern.size() && pattern.at(end).toLower() == letter)
        ++end;
    return end - i;
}

} // namespace

bool isLeapYear(int year, bool solarHijri)
{
    if (solarHijri) {
        const qint64 n = 25 * qint64(year) + 11;
        return n - floorDiv(n, 33) * 33 < 8;
    }
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int daysInMonth(int year, int month, bool solarHijri)
{
    if (solarHijri)
        return SolarHijriMonthLengths[month - 1] + (month == 12 && isLeapYear(year, true) ? 1 : 0);
    return GregorianMonthLengths[month - 1] + (month == 2 && isLeapYear(year, false) ? 1 : 0);
}

bool isValidDate(int year, int month, int day, bool solarHijri)
{
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= daysInMonth(year, month, solarHijri);
}

int dayOfYear(int year, int month, int day, bool solarHijri)
{
    if (!isValidDate(year, month, day, solarHijri))
        return 0;
    if (solarHijri)
        return day + SolarHijriDaysBefore[month - 1];
    return day + GregorianDaysBefore[month - 1] + (month > 2 && isLeapYear(year, false) ? 1 : 0);
}

bool dayOfYearToDate(int dayOfYear, int year, bool solarHijri, int &month, int &day)
{
    month = 0;
    day = 0;
    const auto &daysBefore = solarHijri ? SolarHijriDaysBefore : GregorianDaysBefore;
    // A leap year adds its day at the end of Esfand, or at the end of February, so every later
    // month starts a day later.
    const bool leap = isLeapYear(year, solarHijri);
    for (int next = 2; next <= 13; ++next) {
        const int correction = (leap && (solarHijri ? next == 13 : next > 2)) ? 1 : 0;
        if (dayOfYear <= daysBefore[next - 1] + correction) {
            month = next - 1;
            const int shift = (!solarHijri && leap && month > 2) ? 1 : 0;
            day = dayOfYear - (daysBefore[month - 1] + shift);
            break;
        }
    }
    return isValidDate(year, month, day, solarHijri);
}

bool gregorianToSolarHijri(int &year, int &month, int &day)
{
    if (!isValidDate(year, month, day, false))
        return false;
    const qint64 julianDay = QDate(year, month, day).toJulianDay();
    if (julianDay < SolarHijriEpoch)
        return false;
    int solarYear = 0;
    int dayOfYear = 0;
    solarHijriYearAndDay(julianDay, solarYear, dayOfYear);
    int solarMonth = 0;
    int solarDay = 0;
    if (!dayOfYearToDate(dayOfYear, solarYear, true, solarMonth, solarDay))
        return false;
    year = solarYear;
    month = solarMonth;
    day = solarDay;
    return true;
}

bool solarHijriToGregorian(int &year, int &month, int &day)
{
    if (!isValidDate(year, month, day, true))
        return false;
    const QDate gregorian =
        QDate::fromJulianDay(farvardinFirst(year) + dayOfYear(year, month, day, true) - 1);
    if (gregorian.year() > 9999)
        return false;
    year = gregorian.year();
    month = gregorian.month();
    day = gregorian.day();
    return true;
}

QDate addDays(const QDate &date, int days)
{
    return date.addDays(days);
}

QString dateToSolarHijriText(const QDate &date, QString *error)
{
    int year = date.year();
    int month = date.month();
    int day = date.day();
    if (!date.isValid() || !gregorianToSolarHijri(year, month, day)) {
        if (error)
            *error = InvalidDateValueMessage;
        return QString();
    }
    return QString::number(year) + u'/' + twoDigits(month) + u'/' + twoDigits(day);
}

bool normalizeSolarHijriText(const QString &typed, QString &out, QString &error)
{
    const qsizetype firstSlash = typed.indexOf(u'/');
    const QStringView rest = firstSlash < 0 ? QStringView() : QStringView(typed).mid(firstSlash + 1, 10);
    const qsizetype secondSlash = rest.indexOf(u'/');
    int year = 0;
    int month = 0;
    int day = 0;
    // A short year is the one the user means today (ShortYear.h): "89" is 1389, "05" is 1405.
    const QString yearPart = completeShortYear(typed.left(firstSlash), true);
    if (firstSlash < 0 || secondSlash < 0 || !readDecimal(yearPart, year) ||
        !readDecimal(rest.left(secondSlash), month) || !readDecimal(rest.mid(secondSlash + 1), day) ||
        !isValidDate(year, month, day, true)) {
        error = InvalidDateTextMessage;
        return false;
    }
    out = yearPart + u'/' + twoDigits(month) + u'/' + twoDigits(day);
    return true;
}

bool isValidSolarHijriText(const QString &text)
{
    int year = 0;
    int month = 0;
    int day = 0;
    return text.size() == 10 && text.at(4) == u'/' && text.at(7) == u'/' &&
           readDateTextParts(text, year, month, day) && year >= 1000 && isValidDate(year, month, day, true);
}

QDate solarHijriTextToDate(const QString &text)
{
    int year = 0;
    int month = 0;
    int day = 0;
    if (!readDateTextParts(text, year, month, day) || year < 1 || year > 9999 || month < 1 || month > 12 ||
        day < 1)
        return QDate();
    // Stepping a schedule by whole months keeps the day ("1389/06/31" is followed by "1389/07/31"),
    // so a day the month does not have means its last day: the reminder of such an instalment is
    // then dated from the end of the month.
    day = qMin(day, daysInMonth(year, month, true));
    if (!solarHijriToGregorian(year, month, day))
        return QDate();
    return QDate(year, month, day);
}

QString nextDayText(const QString &text)
{
    if (!isValidSolarHijriText(text))
        return QString();
    return dateToSolarHijriText(solarHijriTextToDate(text).addDays(1));
}

QString addOneMonth(const QString &text)
{
    int year = 0;
    int month = 0;
    int day = 0;
    if (!readDateTextParts(text, year, month, day))
        return QString();
    if (++month > 12) {
        month = 1;
        ++year;
    }
    return QString::number(year) + u'/' + twoDigits(month) + u'/' + twoDigits(day);
}

QString dayOrdinalWord(int day)
{
    return nameAt(dayOrdinalWords(), day);
}

QString solarHijriMonthName(int month)
{
    return nameAt(solarHijriMonthNames(), month);
}

QString gregorianMonthName(int month)
{
    return nameAt(gregorianMonthNames(), month);
}

QString dayName(int sundayBasedDayOfWeek)
{
    return nameAt(dayNames(), sundayBasedDayOfWeek);
}

QString dayName(const QDate &date)
{
    // QDate counts Monday 1 ... Sunday 7.
    return date.isValid() ? dayName(date.dayOfWeek() % 7 + 1) : QString();
}

int weekPosition(const QDate &date)
{
    // Monday 1 ... Sunday 7 becomes Saturday 1 ... Friday 7.
    return (date.dayOfWeek() + 1) % 7 + 1;
}

QString formatCalendarDate(const QString &pattern, const QDate &date, bool solarHijri)
{
    int year = date.year();
    int month = date.month();
    int day = date.day();
    if (solarHijri)
        gregorianToSolarHijri(year, month, day);
    QString result;
    qsizetype i = 0;
    while (i < pattern.size()) {
        const QChar ch = pattern.at(i);
        const QChar letter = ch.toLower();
        if (ch == u'\'' || ch == u'"') {
            const qsizetype close = pattern.indexOf(ch, i + 1);
            const qsizetype end = close < 0 ? pattern.size() : close;
            result += QStringView(pattern).mid(i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        if (letter != u'd' && letter != u'm' && letter != u'y') {
            result += ch;
            ++i;
            continue;
        }
        const qsizetype count = runLength(pattern, i);
        i += count;
        if (letter == u'd')
            result += count == 1 ? QString::number(day) : count == 2 ? twoDigits(day) : dayName(date);
        else if (letter == u'm')
            result += count == 1   ? QString::number(month)
                      : count == 2 ? twoDigits(month)
                      : solarHijri ? solarHijriMonthName(month)
                                   : gregorianMonthName(month);
        else
            result +=
                count <= 2 ? twoDigits(year % 100) : QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0'));
    }
    return result;
}
