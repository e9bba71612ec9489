#include "cli/FixedToday.h"

#include "calendar/Clock.h"
#include "calendar/SolarHijriCalendar.h"
#include "cli/CliIo.h"

#include <QRegularExpression>

bool FixedToday::apply(CliIo &io)
{
    // Set empty, as KVR_DATA_DIR, it is not set.
    if (qEnvironmentVariableIsEmpty(Variable))
        return true;
    const QString text = qEnvironmentVariable(Variable);
    // Exactly four, two and two digits: QDate alone would also take a sign or a shorter year.
    static const QRegularExpression shape(QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}$"));
    const QDate date = shape.match(text).hasMatch() ? QDate::fromString(text, Qt::ISODate) : QDate();
    if (dateToSolarHijriText(date).isEmpty()) {
        io.err() << QStringLiteral("kelvaro-cli: مقدار %1 («%2») تاریخ میلادی معتبری به شکل YYYY-MM-DD نیست")
                        .arg(QLatin1String(Variable), text)
                 << '\n';
        return false;
    }
    // Only the date is fixed: the time of day stays the real clock's, so that what is due "by
    // now" (reminders) is what the machine would show at this hour of that day, not at midnight.
    Clock::setFixedNow(QDateTime(date, QTime::currentTime()));
    return true;
}
