#pragma once

#include <QSqlQuery>
#include <QString>
#include <QVariantList>

class Database;

// One statement prepared once and run many times with new values: a batch of short inserts
// spends most of its time preparing when every row prepares its own. Every value is bound as a
// positional parameter ("?"), and a failed step throws DbError as Database::exec does.
class DbStatement
{
public:
    DbStatement(Database &db, const QString &sql);

    // Binds the values in order and runs the statement; the query, for its result or its
    // lastInsertId(), valid until the next run.
    QSqlQuery &run(const QVariantList &values);

private:
    QString m_sql;
    QSqlQuery m_query;
};
