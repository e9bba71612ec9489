#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

class Database;

// The tables and columns a restore may write: those of today's schema that a backup holds.
// Names in a statement file match them in any letter case, as SQL names do.
class RestoreCatalog
{
public:
    static RestoreCatalog read(Database &db);

    struct Table
    {
        QString name;
        QStringList columns;
        QHash<QString, QString> columnByKey; // lower-case name -> name as in the schema
        QSet<QString> integerColumns;        // names as in the schema, declared INTEGER
    };

    const QList<Table> &tables() const { return m_tables; }
    // The table a name means; nullptr when it names no table a restore may write.
    const Table *find(const QString &name) const;

private:
    QList<Table> m_tables;
    QHash<QString, qsizetype> m_indexByKey;
};
