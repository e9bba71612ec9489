#pragma once

#include "core/overview/OverviewKind.h"
#include "core/units/Unit.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

// One account with its balance at the end of the overview's day.
struct OverviewAccount
{
    QString accountId;
    QString name;
    OverviewKind kind = OverviewKind::Settled;
    double balance = 0; // in the account's unit
    Unit unit;
    // The balance in rials at the unit's price on the day; none when the unit has no price yet.
    std::optional<double> valueRials;
};

// What the family stands at: every account (in Persian name order), the total of each kind and
// the net, the sum of every balance, all in rials (an account of another unit at its price on the
// day; one without a price is left out of them and priceMissing says so).
struct OverviewStanding
{
    QList<OverviewAccount> accounts;
    std::array<double, OverviewKinds::Count> totals{};
    double net = 0;
    bool priceMissing = false;

    double total(OverviewKind kind) const { return totals.at(size_t(kind)); }
};

// An expense group (with its sub-groups) in the month, against the month's share of its budget
// line when the year has one.
struct OverviewSpending
{
    QString grpCode;
    QString title;
    double used = 0;
    std::optional<double> budget;

    std::optional<double> left() const
    {
        if (!budget)
            return std::nullopt;
        return *budget - used;
    }
    bool over() const { return budget && used > *budget; }
};

// The month of the day, from its first day up to the day: receipts, payments and the largest
// expense groups, largest first.
struct OverviewMonth
{
    QString firstDay;
    QString lastDay;
    double income = 0;
    double expense = 0;
    QList<OverviewSpending> largestGroups;
};

enum class OverviewDueKind
{
    Cheque,
    Instalment,
    Recurring,
    Reminder,
};

// Something that falls due in the coming days, and the balance of its account after it. A
// reminder only announces a cheque, instalment or occurrence: it moves no money, so it carries no
// balance.
struct OverviewDue
{
    OverviewDueKind kind = OverviewDueKind::Reminder;
    QString date;
    QString title;
    // In amountUnit: rials for a cheque, an instalment or a reminder, the paying account's unit
    // (the receiving one's when nobody pays) for a recurring occurrence.
    double amount = 0;
    Unit amountUnit;
    QString reference; // ChkID, "LoanId/TermNo", RuleId or RemId
    QString accountId;
    QString accountName;
    // In the account's unit (balanceUnit): a rial amount reaches an account of another unit at
    // that unit's price on the due date. Without a price on or before that day the balance is not
    // known from there on: none, and priceMissing says why.
    std::optional<double> balanceAfter;
    Unit balanceUnit;
    bool priceMissing = false;
    bool belowZero = false; // a cash or bank account left below zero
};
