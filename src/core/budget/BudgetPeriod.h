#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The period of a budget line: how often its amount is spent in a year. Budget.BudgetType holds
// the code as text; the codes are also the positions of the periods in the line editor's list.
namespace BudgetPeriod {

inline const QString Weekly = QStringLiteral("0");
inline const QString Monthly = QStringLiteral("1");
inline const QString ThreeMonthly = QStringLiteral("2");
inline const QString SixMonthly = QStringLiteral("3");
inline const QString Yearly = QStringLiteral("4");
// A group without a budget line. Never stored: it only marks such a group's row.
inline const QString NoLine = QStringLiteral("99");

inline const QString NoLineCaption = QStringLiteral("نا مشخص");

// The captions of the codes 0 to 4, in code order.
const QStringList &captions();

// True for the codes 0 to 4.
bool isPeriod(const QString &code);

// The code's caption; "نا مشخص" for any other text.
QString caption(const QString &code);

// 52, 12, 4, 2 or 1; 0 for any other text.
int periodsPerYear(const QString &code);

// The amount for the whole year; none for a text that is not a period code.
std::optional<double> estimate(double amount, const QString &code);

} // namespace BudgetPeriod
