/*
 * Reads the writable tables and their columns from the schema once, then answers lookups by
 * lower-case name.
 */
#include "core/backup/RestoreCatalog.h"

#include "core/backup/StatementWriter.h"
#include "db/Database.h"

#include <QSqlQuery>

RestoreCatalog RestoreCatalog::read(Database &db)
{
    RestoreCatalog catalog;
    for (const QString &name : StatementWriter::backedUpTables(db)) {
        Table table;
        table.name = name;
        QSqlQuery columns = db.exec(QStringLiteral("SELECT name, type FROM pragma_table_info(?)"), {name});
        while (columns.next()) {
            const QString column = columns.value(0).toString();
            table.columns << column;
            table.columnByKey.insert(column.toLower(), column);
            // Only a declared type of exactly INTEGER counts, in any letter case; INT or BIGINT
            // does not.
            if (columns.value(1).toString().compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0)
                table.integerColumns.insert(column);
        }
        // Must come before the append: size() is then the position the table is about to take.
        catalog.m_indexByKey.insert(name.toLower(), catalog.m_tables.size());
        catalog.m_tables << table;
    }
    return catalog;
}

const RestoreCatalog::Table *RestoreCatalog::find(const QString &name) const
{
    const auto it = m_indexByKey.constFind(name.toLower());
    // The pointer leads into m_tables, so it holds only while this catalog lives.
    return it == m_indexByKey.cend() ? nullptr : &m_tables.at(*it);
}
