#pragma once

#include "core/ValidationResult.h"

#include <QString>

class Database;

// The budget lines, table Budget: at most one line per (year, expense group), an amount per
// period of the line's period code (BudgetPeriod).
namespace BudgetLines {

inline const QString AmountField = QStringLiteral("BudgetValue");
inline const QString PeriodField = QStringLiteral("BudgetType");

inline const QString AmountMissingMessage = QStringLiteral("مبلغ وارد نشده است.");
inline const QString PeriodMissingMessage = QStringLiteral("تناوب بودجه انتخاب نشده است.");

// A period code 0 to 4 and a whole amount above zero of at most 15 digits. An amount of 0 is
// missing: its total for the year would show as nothing.
ValidationResult validateLine(const QString &budgetType, double amount);

// Writers, one database transaction each; a refused input throws WriteRefused, a failed statement
// DbError. saveLine replaces the group's line of that year (delete, then insert); deleteLine
// leaves the group without one.
void saveLine(Database &db, const QString &bgyId, const QString &grpCode, const QString &budgetType,
              double amount);
void deleteLine(Database &db, const QString &bgyId, const QString &grpCode);

} // namespace BudgetLines
