#pragma once

#include <QString>
#include <QStringList>

// Tables the database derives from other tables by its own triggers. They are part of no
// backup: a restore fills them again through the same triggers as it writes the rows they come
// from, so a backup of an older version (without them) restores to the same state.
namespace DerivedTables {

// The folded title of every transaction (TitleKey, searchKey()'s form), for the search.
inline const QString TransactionTitleKeys = QStringLiteral("TransactionTitleKeys");

inline bool isDerived(const QString &table)
{
    return table.compare(TransactionTitleKeys, Qt::CaseInsensitive) == 0;
}

} // namespace DerivedTables
