#pragma once

#include "db/Database.h"
#include "db/DerivedTables.h"
#include "db/UndoJournal.h"

#include <QMap>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

// Every table of the file but the journal and SQLite's own, as text, for comparing two states of
// the data: each row with its rowid where the table has one, sorted. The monthly totals keep a
// month at zero once a change there was taken back, where a fresh build has no row: a zero total
// is no row.
namespace UndoTables {

inline QMap<QString, QStringList> contents(Database &db)
{
    QMap<QString, QStringList> tables;
    QStringList names;
    {
        QSqlQuery query = db.exec(QStringLiteral(
            "SELECT m.name, l.wr FROM sqlite_master m JOIN pragma_table_list(m.name) l ON l.schema = 'main' "
            "WHERE m.type = 'table' AND m.name NOT LIKE 'sqlite_%'"));
        while (query.next()) {
            if (!UndoJournal::isJournalTable(query.value(0).toString()))
                names << query.value(0).toString() +
                             (query.value(1).toInt() == 1 ? QString() : QStringLiteral("|rowid"));
        }
    }
    for (const QString &entry : names) {
        const QString table = entry.section(u'|', 0, 0);
        const bool rowid = entry.contains(u'|');
        QString sql = QStringLiteral("SELECT %1* FROM \"%2\"")
                          .arg(rowid ? QStringLiteral("rowid, ") : QString(), table);
        if (table == DerivedTables::BalanceMonths)
            sql += QStringLiteral(" WHERE Amount <> 0");
        QSqlQuery query = db.exec(sql);
        QStringList rows;
        while (query.next()) {
            QStringList values;
            for (int i = 0; i < query.record().count(); ++i) {
                const QVariant value = query.value(i);
                values << (value.isNull() ? QStringLiteral("NULL") : value.toString());
            }
            rows << values.join(u'\x1f');
        }
        rows.sort();
        tables.insert(table, rows);
    }
    return tables;
}

} // namespace UndoTables
