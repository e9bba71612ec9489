#pragma once

#include "core/budget/BudgetPeriod.h"

#include <QString>

#include <optional>

// One expense group in the budget of one year: its line (or none), what the year's transactions
// in the group itself spent, and what the group and its sub-groups spent together.
struct BudgetRow
{
    QString GrpCode;
    QString GrpTitle; // the group's path (GroupPath)
    bool isSubgroup = false;
    bool hasSubgroups = false;
    QString BudgetType = BudgetPeriod::NoLine;
    double Amount = 0;                // per period; 0 without a line
    std::optional<double> Estimate;   // for the whole year; none without a line
    std::optional<double> Used;       // the group's own transactions; none when there are none
    double usedWithSubgroups = 0;     // the group's and its sub-groups' transactions

    bool hasLine() const { return BudgetPeriod::isPeriod(BudgetType); }
    // What is left of the year's amount; a missing value counts as 0.
    double remain() const { return Estimate.value_or(0) - Used.value_or(0); }
    // The group spent more than its line allows for the year.
    bool overspent() const { return Estimate && Used.value_or(0) > *Estimate; }
    // Used as a percentage of Estimate; none without an amount to compare with.
    std::optional<double> usedPercent() const
    {
        if (!Estimate || !(*Estimate > 0))
            return std::nullopt;
        return Used.value_or(0) * 100.0 / *Estimate;
    }

    void setLine(const QString &budgetType, double amount)
    {
        BudgetType = budgetType;
        Amount = amount;
        Estimate = BudgetPeriod::estimate(amount, budgetType);
    }
    void clearLine() { setLine(BudgetPeriod::NoLine, 0); }
};
