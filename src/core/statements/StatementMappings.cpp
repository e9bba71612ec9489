/*
 * Keeps the column choice for an account and a header text in the database, written and read back
 * through the text form of StatementColumns.
 */
#include "core/statements/StatementMappings.h"

#include "db/DataHelpers.h"
#include "db/Database.h"

#include <QSqlQuery>

namespace StatementMappings {

std::optional<StatementColumns> find(Database &db, const QString &accountId, const QString &layout)
{
    QSqlQuery query =
        db.exec(QStringLiteral("SELECT Mapping FROM StatementMappings WHERE AccID = ? AND Header = ?"),
                {sqlId(accountId), layout});
    if (!query.next())
        return std::nullopt;
    // A stored text that fromText() rejects looks like no mapping at all, so readTable() goes on
    // to its next choice.
    return StatementColumns::fromText(query.value(0).toString());
}

void store(Database &db, const QString &accountId, const QString &layout, const StatementColumns &columns)
{
    db.exec(
        QStringLiteral("INSERT OR REPLACE INTO StatementMappings (AccID, Header, Mapping) VALUES (?, ?, ?)"),
        {sqlId(accountId), layout, columns.toText()});
}

} // namespace StatementMappings
