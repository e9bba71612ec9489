// Converts every day from 1900-01-01 to 2100-12-31 to its Solar Hijri date and back, and prints
// how long that took. A check that the round trip holds runs alongside, so a fast wrong answer
// cannot pass for a result.
#include "BenchEnv.h"
#include "calendar/SolarHijriCalendar.h"

#include <QDate>
#include <QElapsedTimer>

#include <cstdio>

int main()
{
    const BenchEnv env;
    const QDate first(1900, 1, 1);
    const QDate last(2100, 12, 31);
    qint64 days = 0;
    qint64 mismatches = 0;
    QElapsedTimer timer;
    timer.start();
    for (QDate date = first; date <= last; date = date.addDays(1)) {
        int year = date.year();
        int month = date.month();
        int day = date.day();
        const bool ok = gregorianToSolarHijri(year, month, day) && solarHijriToGregorian(year, month, day);
        if (!ok || year != date.year() || month != date.month() || day != date.day())
            ++mismatches;
        ++days;
    }
    const qint64 nanoseconds = timer.nsecsElapsed();
    std::printf("bench_calendar: %lld days from %s to %s, there and back\n", static_cast<long long>(days),
                qPrintable(first.toString(Qt::ISODate)), qPrintable(last.toString(Qt::ISODate)));
    std::printf("  total %.3f ms, %.1f ns per day (both conversions)\n", double(nanoseconds) / 1e6,
                double(nanoseconds) / double(days));
    std::printf("  round-trip mismatches: %lld\n", static_cast<long long>(mismatches));
    return mismatches == 0 ? 0 : 1;
}
