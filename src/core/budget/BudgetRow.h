#pragma once

#include "core/budget/BudgetPeriod.h"

#include <QString>

#include <optional>

// One expense group in the budget of one year: its line (or none), what the year's transactions
// in the group itself spent, and what the group and its sub-groups spent together. A parent's
// line is the plan for its whole branch, so what is left of it and how much of it is used count
// the sub-groups' spending too.
struct BudgetRow
{
    QString grpCode;
    QString grpTitle; // the group's path (groupPath)
    bool isSubgroup = false;
    bool hasSubgroups = false;
    QString budgetType = BudgetPeriod::NoLine;
    double amount = 0;              // per period; 0 without a line
    std::optional<double> estimate; // for the whole year; none without a line
    std::optional<double> used;     // the group's own transactions; none when there are none
    double usedWithSubgroups = 0;   // the group's and its sub-groups' transactions

    bool hasLine() const { return BudgetPeriod::isPeriod(budgetType); }
    // What is left of the year's amount; a missing value counts as 0.
    double remain() const { return estimate.value_or(0) - usedWithSubgroups; }
    // The group and its sub-groups spent more than its line allows for the year.
    bool overspent() const { return estimate && usedWithSubgroups > *estimate; }
    // usedWithSubgroups as a percentage of estimate; none without an amount to compare with.
    std::optional<double> usedPercent() const
    {
        if (!estimate || !(*estimate > 0))
            return std::nullopt;
        return usedWithSubgroups * 100.0 / *estimate;
    }

    void setLine(const QString &period, double perPeriod)
    {
        budgetType = period;
        amount = perPeriod;
        estimate = BudgetPeriod::estimate(perPeriod, period);
    }
    void clearLine() { setLine(BudgetPeriod::NoLine, 0); }
};
