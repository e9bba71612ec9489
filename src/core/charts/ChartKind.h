#pragma once

#include "core/transactions/TransactionType.h"

#include <QString>

// Which money a chart of one kind shows: the transactions of one type, the groups of one type.
enum class ChartKind
{
    Expense = 0,
    Income = 1,
};

inline TransactionType chartTransactionType(ChartKind kind)
{
    return kind == ChartKind::Income ? TransactionType::Receipt : TransactionType::Payment;
}

// "0" for expenses, "1" for incomes: the texts GrpType holds.
inline QString chartKindCode(ChartKind kind)
{
    return QString::number(static_cast<int>(kind));
}
