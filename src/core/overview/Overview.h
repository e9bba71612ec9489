#pragma once

#include "core/overview/OverviewRows.h"

#include <QList>
#include <QString>

class Database;

// Where the household's money stands at the end of one day: every account by kind with its
// balance through the one balance rule (accountBalanceAtEndOf), this month's income and
// spending against the budget, and what falls due in the coming days with the balance it leaves.
namespace Overview {

// How many days, the day itself included, the coming list covers.
inline constexpr int ComingDays = 30;
// How many of the month's expense groups are shown.
inline constexpr int LargestGroups = 5;

struct Result
{
    QString date;
    OverviewStanding standing;
    OverviewMonth month;
    QList<OverviewDue> coming;
};

// date is a valid Solar Hijri date text. Throws DbError.
Result build(Database &db, const QString &date);

// The parts on their own.
OverviewStanding standing(Database &db, const QString &date);
OverviewMonth month(Database &db, const QString &date);
// In date order (cheques, instalments, occurrences, reminders on one day), each with the balance
// its account is left with after everything before it; the balances start from standing's.
QList<OverviewDue> coming(Database &db, const QString &date, const OverviewStanding &standing);

// The last day of the coming list: date plus ComingDays - 1.
QString lastComingDay(const QString &date);

// "چک", "قسط", "تکراری" or "یادآوری"; kelvaro-cli's words "cheque", "instalment", "recurring",
// "reminder".
QString dueCaption(OverviewDueKind kind);
QString dueCode(OverviewDueKind kind);

} // namespace Overview
