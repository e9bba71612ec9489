#pragma once

#include "core/charts/ChartKind.h"

#include <QString>

// The captions of the chart windows, which the pictures of kelvaro-cli share.
namespace ChartCaptions {

inline const QString IncomeExpense =
    QStringLiteral("نمودار مقایسه ای هزینه‌ها و درآمد‌ها");
inline const QString MonthlyIncome =
    QStringLiteral("نمودار مقایسه ای درآمد‌های ماهانه");
inline const QString MonthlyExpense =
    QStringLiteral("نمودار مقایسه ای هزینه‌های ماهانه");
inline const QString IncomeGroups =
    QStringLiteral("نمودار مقایسه ای درآمد‌ها به تفکیک گروه");
inline const QString ExpenseGroups =
    QStringLiteral("نمودار مقایسه ای هزینه‌ها به تفکیک گروه");
inline const QString Account = QStringLiteral(
    "نمودار مقایسه ای دریافت‌ها و پرداخت‌های یک حساب");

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
