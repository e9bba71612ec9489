#pragma once

#include <QString>

// Which money a chart of one kind shows. The numbers are those of TransType and GrpType, so the
// kind is bound into the statements as its code.
enum class ChartKind
{
    Expense = 0,
    Income = 1,
};

// "0" for expenses, "1" for incomes: the texts TransType and GrpType hold.
inline QString chartKindCode(ChartKind kind)
{
    return QString::number(static_cast<int>(kind));
}
