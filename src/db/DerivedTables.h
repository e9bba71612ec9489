#pragma once

#include <QString>
#include <QStringList>

// Tables the database derives from other tables by its own triggers. They are part of no
// backup: a restore fills them again from the rows they come from, so a backup of an older
// version (without them) restores to the same state, and a damaged or hostile archive has no way
// to make them disagree with the rows.
namespace DerivedTables {

// The folded title of every transaction (TitleKey, searchKey()'s form), for the search.
inline const QString TransactionTitleKeys = QStringLiteral("TransactionTitleKeys");

// The running balance totals per account and month, and the row count they were made from
// (core/BalanceMonthTotals.h).
inline const QString BalanceMonths = QStringLiteral("kvrBalanceMonths");
inline const QString BalanceMonthsStamp = QStringLiteral("kvrBalanceMonthsStamp");

inline bool isDerived(const QString &table)
{
    for (const QString &derived : {TransactionTitleKeys, BalanceMonths, BalanceMonthsStamp}) {
        if (table.compare(derived, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace DerivedTables
