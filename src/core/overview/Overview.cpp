/*
 * Puts the overview together from its three parts for one date, and holds the small helpers for
 * the coming list's last day and the names of its kinds. The date text is passed unchanged to each
 * part, so all of them describe the same day.
 */
#include "core/overview/Overview.h"

#include "calendar/SolarHijriCalendar.h"

namespace Overview {

Result build(Database &db, const QString &date)
{
    Result result;
    result.date = date;
    result.standing = standing(db, date);
    result.month = month(db, date);
    // Needs result.standing filled in already, because the running balances start from its
    // accounts.
    result.coming = coming(db, date, result.standing);
    return result;
}

QString lastComingDay(const QString &date)
{
    // The day itself counts, so 30 days end 29 days after it.
    return dateToSolarHijriText(addDays(solarHijriTextToDate(date), ComingDays - 1));
}

QString dueCaption(OverviewDueKind kind)
{
    switch (kind) {
    case OverviewDueKind::Cheque:
        return QStringLiteral("چک");
    case OverviewDueKind::Instalment:
        return QStringLiteral("قسط");
    case OverviewDueKind::Recurring:
        return QStringLiteral("تکراری");
    // Leaves the switch for the return below, which also serves a value outside the enum.
    case OverviewDueKind::Reminder:
        break;
    }
    return QStringLiteral("یادآوری");
}

QString dueCode(OverviewDueKind kind)
{
    switch (kind) {
    case OverviewDueKind::Cheque:
        return QStringLiteral("cheque");
    case OverviewDueKind::Instalment:
        return QStringLiteral("instalment");
    case OverviewDueKind::Recurring:
        return QStringLiteral("recurring");
    case OverviewDueKind::Reminder:
        break;
    }
    return QStringLiteral("reminder");
}

} // namespace Overview
