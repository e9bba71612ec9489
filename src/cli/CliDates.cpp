/*
 * Turns typed dates into stored date texts through the same normalizing as the date boxes;
 * firstOrToday hands its first argument to argument and ignores further ones.
 */
#include "cli/CliDates.h"

#include "calendar/Clock.h"
#include "calendar/SolarHijriCalendar.h"
#include "cli/CliIo.h"
#include "core/AsciiDigits.h"

std::optional<QString> CliDates::argument(const QString &typed, CliIo &io)
{
    QString normalized;
    QString error;
    if (normalizeSolarHijriText(asciiDigits(typed), normalized, error))
        return normalized;
    // Shows the text as typed, before its digits were converted.
    io.err() << typed << ": " << error << '\n';
    return std::nullopt;
}

std::optional<QString> CliDates::firstOrToday(const QStringList &arguments, CliIo &io)
{
    if (arguments.isEmpty())
        return dateToSolarHijriText(Clock::today());
    return argument(arguments.first(), io);
}
