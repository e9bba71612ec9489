#include "db/DbStatement.h"

#include "db/Database.h"

DbStatement::DbStatement(Database &db, const QString &sql) : m_sql(sql), m_query(db.prepare(sql)) {}

QSqlQuery &DbStatement::run(const QVariantList &values)
{
    // A select's rows still being read would keep the statement from running again.
    m_query.finish();
    for (int i = 0; i < int(values.size()); ++i)
        m_query.bindValue(i, values.at(i));
    Database::run(m_query, m_sql);
    return m_query;
}
