#pragma once

#include "core/charts/ChartKind.h"

#include <QString>

// The captions of the chart windows, which the pictures of kelvaro-cli share.
namespace ChartCaptions {

inline const QString IncomeExpense = QStringLiteral("نمودار مقايسه اي هزينه ها و درآمد ها");
inline const QString MonthlyIncome = QStringLiteral("نمودار مقايسه اي درآمد هاي ماهانه");
inline const QString MonthlyExpense = QStringLiteral("نمودار مقايسه اي هزينه هاي ماهانه");
inline const QString IncomeGroups = QStringLiteral("نمودار مقايسه اي درآمد ها به تفكيك گروه");
inline const QString ExpenseGroups = QStringLiteral("نمودار مقايسه اي هزينه ها به تفكيك گروه");
inline const QString Account = QStringLiteral("نمودار مقايسه اي دريافت ها و پرداخت هاي يك حساب");

inline QString monthly(ChartKind kind)
{
    return kind == ChartKind::Income ? MonthlyIncome : MonthlyExpense;
}

inline QString groups(ChartKind kind)
{
    return kind == ChartKind::Income ? IncomeGroups : ExpenseGroups;
}

// The income/expense chart's title names the year it shows.
inline QString incomeExpenseTitle(int year)
{
    return IncomeExpense + QStringLiteral(" ") + QString::number(year);
}

} // namespace ChartCaptions
