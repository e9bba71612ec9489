#include "cli/CalendarCommands.h"

#include "calendar/PersianWords.h"
#include "calendar/SolarHijriCalendar.h"
#include "cli/AnswerEach.h"
#include "cli/CommandRegistry.h"

#include <QRegularExpression>

namespace {

// The program's own words for an amount that is not 1 to 12 decimal digits, in the manner of its
// date messages.
const QString InvalidNumberMessage = QStringLiteral("عدد وارد شده معتبر نمي باشد");

CliAnswer refuse(const QString &message)
{
    return {QString(), message};
}

CliAnswer gregorianToSolarHijri(const QString &input)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,4})-(\\d{1,2})-(\\d{1,2})$"));
    const QRegularExpressionMatch match = pattern.match(input);
    if (!match.hasMatch())
        return refuse(InvalidDateTextMessage);
    const int year = match.captured(1).toInt();
    const int month = match.captured(2).toInt();
    const int day = match.captured(3).toInt();
    if (!IsValidDate(year, month, day, false))
        return refuse(InvalidDateTextMessage);
    QString error;
    const QString text = DateToSolarHijriText(QDate(year, month, day), &error);
    return text.isEmpty() ? refuse(error) : CliAnswer{text, QString()};
}

CliAnswer solarHijriToGregorian(const QString &input)
{
    QString normalized;
    QString error;
    if (!NormalizeSolarHijriText(input, normalized, error))
        return refuse(error);
    const QStringList parts = normalized.split(u'/');
    int year = parts.at(0).toInt();
    int month = parts.at(1).toInt();
    int day = parts.at(2).toInt();
    // Solar Hijri years from about 9379 on end beyond the Gregorian year 9999.
    if (!SolarHijriToGregorian(year, month, day))
        return refuse(InvalidDateValueMessage);
    return {QStringLiteral("%1-%2-%3")
                .arg(year, 4, 10, QLatin1Char('0'))
                .arg(month, 2, 10, QLatin1Char('0'))
                .arg(day, 2, 10, QLatin1Char('0')),
            QString()};
}

// A "-" marks a Gregorian date; anything else is read as a typed Solar Hijri date.
CliAnswer convertDate(const QString &input)
{
    return input.contains(u'-') ? gregorianToSolarHijri(input) : solarHijriToGregorian(input);
}

CliAnswer numberInWords(const QString &input)
{
    // ASCII digits only: the amounts of the program are written that way, and NumberToWords would
    // read any other character as a zero.
    for (const QChar ch : input) {
        if (ch < u'0' || ch > u'9')
            return refuse(InvalidNumberMessage);
    }
    if (input.isEmpty() || input.size() > 12)
        return refuse(InvalidNumberMessage);
    return {NumberToWords(input), QString()};
}

CliAnswer dateInWords(const QString &input)
{
    CliAnswer answer;
    if (!SolarHijriDateInWords(input, answer.text, answer.error))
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
         QStringLiteral("a whole number of 1 to 12 digits in Persian words"),
         [](const QStringList &arguments, CliIo &io) { return answerEach(arguments, io, numberInWords); }});
    registry.add(
        {QStringLiteral("date-words"), QStringLiteral("[DATE...]"),
         QStringLiteral("a Solar Hijri date (typed forms accepted) in Persian words"),
         [](const QStringList &arguments, CliIo &io) { return answerEach(arguments, io, dateInWords); }});
}
