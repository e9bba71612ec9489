#pragma once

#include <QList>
#include <QString>

class Database;

// One month of the income/expense chart: the sums of the month's expenses and incomes.
struct IncomeExpenseMonth
{
    int monthNo = 0;
    QString monthName;
    double expense = 0;
    double income = 0;
};

namespace ChartSeries {

// The twelve months of the Solar Hijri year in order, each with its sums; a month without
// transactions has zeros. Transactions without a group are left out. Throws DbError.
QList<IncomeExpenseMonth> incomeExpenseByMonth(Database &db, int year);

// Whether no month has anything to show.
bool isEmpty(const QList<IncomeExpenseMonth> &months);

} // namespace ChartSeries
