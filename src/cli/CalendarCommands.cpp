#include "cli/CalendarCommands.h"

#include "calendar/PersianWords.h"
#include "calendar/ShortYear.h"
#include "calendar/SolarHijriCalendar.h"
#include "cli/AnswerEach.h"
#include "cli/CommandRegistry.h"
#include "core/AsciiDigits.h"

#include <QRegularExpression>

namespace {

// The program's own words for an amount that is not 1 to 15 decimal digits, in the manner of its
// date messages.
const QString InvalidNumberMessage = QStringLiteral("عدد وارد شده معتبر نمی‌باشد");

CliAnswer refuse(const QString &message)
{
    return {QString(), message};
}

CliAnswer fromGregorian(const QString &input)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,4})-(\\d{1,2})-(\\d{1,2})$"));
    const QRegularExpressionMatch match = pattern.match(input);
    if (!match.hasMatch())
        return refuse(InvalidDateTextMessage);
    // A short year is the one the user means today, as in the date box ("26-1-5" is 2026).
    const int year = completeShortYear(match.captured(1), false).toInt();
    const int month = match.captured(2).toInt();
    const int day = match.captured(3).toInt();
    if (!isValidDate(year, month, day, false))
        return refuse(InvalidDateTextMessage);
    QString error;
    const QString text = dateToSolarHijriText(QDate(year, month, day), &error);
    return text.isEmpty() ? refuse(error) : CliAnswer{text, QString()};
}

CliAnswer fromSolarHijri(const QString &input)
{
    QString normalized;
    QString error;
    if (!normalizeSolarHijriText(input, normalized, error))
        return refuse(error);
    const QStringList parts = normalized.split(u'/');
    int year = parts.at(0).toInt();
    int month = parts.at(1).toInt();
    int day = parts.at(2).toInt();
    // Solar Hijri years from about 9379 on end beyond the Gregorian year 9999.
    if (!solarHijriToGregorian(year, month, day))
        return refuse(InvalidDateValueMessage);
    return {QStringLiteral("%1-%2-%3")
                .arg(year, 4, 10, QLatin1Char('0'))
                .arg(month, 2, 10, QLatin1Char('0'))
                .arg(day, 2, 10, QLatin1Char('0')),
            QString()};
}

// A "-" marks a Gregorian date; anything else is read as a typed Solar Hijri date. Persian and
// Arabic-Indic digits are read as the window reads them.
CliAnswer convertDate(const QString &typed)
{
    const QString input = asciiDigits(typed);
    return input.contains(u'-') ? fromGregorian(input) : fromSolarHijri(input);
}

CliAnswer numberInWords(const QString &typed)
{
    // Digits only (Persian and Arabic-Indic ones read as ASCII): numberToWords would read any
    // other character as a zero.
    const QString input = asciiDigits(typed);
    for (const QChar ch : input) {
        if (ch < u'0' || ch > u'9')
            return refuse(InvalidNumberMessage);
    }
    if (input.isEmpty() || input.size() > NumberToWordsMaxDigits)
        return refuse(InvalidNumberMessage);
    return {numberToWords(input), QString()};
}

CliAnswer dateInWords(const QString &typed)
{
    CliAnswer answer;
    if (!solarHijriDateInWords(asciiDigits(typed), answer.text, answer.error))
        answer.text.clear();
    return answer;
}

} // namespace

void registerCalendarCommands(CommandRegistry &registry)
{
    registry.add(
        {QStringLiteral("date"), QStringLiteral("[DATE...]"),
         QStringLiteral("YYYY-MM-DD (Gregorian) gives the Solar Hijri date text; YYYY/MM/DD (Solar Hijri, "
                        "typed forms such as 89/1/5 accepted) gives YYYY-MM-DD"),
         [](const QStringList &arguments, CliIo &io) { return answerEach(arguments, io, convertDate); }});
    registry.add(
        {QStringLiteral("words"), QStringLiteral("[DIGITS...]"),
         QStringLiteral("a whole number of 1 to 15 digits in Persian words"),
         [](const QStringList &arguments, CliIo &io) { return answerEach(arguments, io, numberInWords); }});
    registry.add(
        {QStringLiteral("date-words"), QStringLiteral("[DATE...]"),
         QStringLiteral("a Solar Hijri date (typed forms accepted) in Persian words"),
         [](const QStringList &arguments, CliIo &io) { return answerEach(arguments, io, dateInWords); }});
}
