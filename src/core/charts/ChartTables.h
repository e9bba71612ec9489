#pragma once

#include "core/charts/AccountSeries.h"
#include "core/charts/ChartTable.h"
#include "core/charts/GroupSeries.h"
#include "core/charts/IncomeExpenseSeries.h"
#include "core/charts/MonthlySeries.h"

// The table of each chart's numbers, the same for the windows' copy and for kelvaro-cli.
namespace ChartTables {

// Month number, month name, expense, income.
ChartTable incomeExpense(const QList<IncomeExpenseMonth> &months);
// Month number, month name, sum.
ChartTable monthly(const QList<MonthSum> &months);
// GrpCode, GrpTitle, sum, in the order given (largest first).
ChartTable groups(const QList<GroupSum> &groups);
// TransId, TransDate, paid, received and, with withBalance, the balance after the transaction.
ChartTable account(const QList<AccountPoint> &points, bool withBalance);

} // namespace ChartTables
