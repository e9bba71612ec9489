#pragma once

#include "core/BalanceMonthTotals.h"
#include "core/backup/RestoreRowRules.h"
#include "db/Database.h"
#include "db/DerivedTables.h"
#include "db/PostRestoreUpgrade.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

#include <cmath>

// Rows in every table of the schema that a backup has to carry exactly: texts with the
// characters a statement file treats specially (";", quotes, comment marks, line breaks), the
// characters Windows-1256 cannot hold, very long texts, NULL wherever the restore allows it, and
// zero, negative, fractional and 15-digit numbers where the column's rule allows them. Rows are made from
// each column's declared type, so a table or column added to the schema is covered without changing this
// file.
namespace BackupFixture {

inline QStringList awkwardTexts()
{
    return {
        QStringLiteral("a;b;c"),
        QStringLiteral("it's 'quoted' ''twice''"),
        QStringLiteral("say \"hi\"; then \"go\""),
        QStringLiteral("-- not a comment"),
        QStringLiteral("/* nor this */ */ /*"),
        QStringLiteral("line1\r\nline2\rline3\nend"),
        QStringLiteral("tab\there\t"),
        QStringLiteral("خرید ی و ک، ۀ و ۰۱۲۳۴۵۶۷۸۹"),
        QStringLiteral("عربی ي ك و ٠١٢٣٤٥٦٧٨٩"),
        QStringLiteral("می\u200Cخواهم نیم\u200Cفاصله"),
        QStringLiteral("😀 👨\u200D👩\u200D👧 ✓"),
        QString(5000, QChar(u'ی')) + QStringLiteral(";'\"") + QString(3000, u'x'),
        QStringLiteral("x');DROP TABLE Payees;--"),
        QStringLiteral("'"),
        QString(""),
        QStringLiteral(" "),
    };
}

inline QList<QVariant> integers()
{
    return {qlonglong(0), qlonglong(-5), qlonglong(123456789012345), qlonglong(1),
            qlonglong(-999999999999999)};
}

inline QList<QVariant> reals()
{
    return {0.0, -1250000.0, 999999999999999.0, 18.75, 0.1, -0.000123, 123456.789};
}

struct Column
{
    QString name;
    QString type;
    bool key = false;
    bool notNull = false;
};

inline QList<Column> columnsOf(Database &db, const QString &table)
{
    QList<Column> columns;
    QSqlQuery info =
        db.exec(QStringLiteral("SELECT name, type, pk, \"notnull\" FROM pragma_table_info(?)"), {table});
    while (info.next())
        columns << Column{info.value(0).toString(), info.value(1).toString().toUpper(),
                          info.value(2).toInt() > 0, info.value(3).toInt() != 0};
    return columns;
}

// A value that passes the restore's rule for the column, for row `row` of `rows`: keys 1 to
// rows, references to those keys (two references of one row point at different rows, so a
// transaction never pays itself), valid Solar Hijri dates including a leap day, and whole or
// fractional amounts as the rule allows. NULL in row 0 wherever the rule allows it.
inline QVariant ruledValue(const RestoreRowRules::Rule &rule, const Column &column, int row, int c, int rows)
{
    using Kind = RestoreRowRules::Kind;
    if (row == 0 && !rule.required && rule.kind != Kind::Key)
        return QVariant();
    const bool text = column.type == QStringLiteral("TEXT");
    switch (rule.kind) {
    case Kind::Key:
        return qlonglong(row + 1);
    case Kind::Reference: {
        const qlonglong id = (row + c) % rows + 1;
        return text ? QVariant(QString::number(id)) : QVariant(id);
    }
    case Kind::Date: {
        const QStringList dates{QStringLiteral("1403/12/30"), QStringLiteral("1389/12/29"),
                                QStringLiteral("1390/01/01"), QStringLiteral("1404/06/31")};
        return dates.at((row + c) % dates.size());
    }
    case Kind::WholeAmount:
    case Kind::UnitAmount: {
        const QList<double> amounts{1250000.0, 999999999999999.0, 0.0, 1.0};
        return amounts.at((row + c) % amounts.size());
    }
    case Kind::Number: {
        const QList<double> numbers{18.75, 0.1, 0.0, 123456.789, 999.0};
        return numbers.at((row + c) % numbers.size());
    }
    }
    return QVariant();
}

inline const RestoreRowRules::Rule *ruleOf(const QString &table, const QString &column)
{
    for (const RestoreRowRules::Rule &rule : RestoreRowRules::rules()) {
        if (rule.table.compare(table, Qt::CaseInsensitive) == 0 &&
            rule.column.compare(column, Qt::CaseInsensitive) == 0)
            return &rule;
    }
    return nullptr;
}

// Replaces what every table but Hafez holds (a new database has the default tags) with
// rowsPerTable rows (at least two): columns under a restore rule get values that pass it
// (ruledValue), every other column NULL in row 0 unless it is a key, and in the other rows the
// awkward values, offset by the column so that no two columns of a row and no two rows of a
// unique index are alike; a NOT NULL column gets an awkward value in row 0 too.
inline void fillEveryTable(Database &db, int rowsPerTable = 6)
{
    DbTransaction transaction(db);
    for (const QString &table : db.tableNames()) {
        // The derived tables fill themselves from the rows written here.
        if (table == QStringLiteral("Hafez") || DerivedTables::isDerived(table))
            continue;
        db.exec(QStringLiteral("DELETE FROM \"%1\"").arg(table));
        const QList<Column> columns = columnsOf(db, table);
        QStringList names;
        QStringList marks;
        for (const Column &column : columns) {
            names << u'"' + column.name + u'"';
            marks << QStringLiteral("?");
        }
        const QString sql = QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                                .arg(table, names.join(u','), marks.join(u','));
        for (int row = 0; row < rowsPerTable; ++row) {
            QVariantList values;
            for (int c = 0; c < columns.size(); ++c) {
                const Column &column = columns.at(c);
                const int pick = row * 7 + c;
                if (const RestoreRowRules::Rule *rule = ruleOf(table, column.name)) {
                    values << ruledValue(*rule, column, row, c, rowsPerTable);
                } else if (column.key) {
                    // Keys: a number or a text unique to the row.
                    values << (column.type == QStringLiteral("TEXT")
                                   ? QVariant(QStringLiteral("کلید ;'%1").arg(row))
                                   : QVariant(qlonglong(row * 10 + c + 1)));
                } else if (row == 0 && !column.notNull) {
                    values << QVariant();
                } else if (column.type == QStringLiteral("INTEGER")) {
                    values << integers().at(pick % integers().size());
                } else if (column.type == QStringLiteral("REAL")) {
                    values << reals().at(pick % reals().size());
                } else {
                    values << awkwardTexts().at(pick % awkwardTexts().size()) + QString::number(row);
                }
            }
            db.exec(sql, values);
        }
    }
    // The rial is part of every database, as a restore puts it back.
    addRialUnit(db);
    transaction.commit();
}

// Every row of every table, each value with its storage type, in the order the rows are stored:
// two databases with the same dump hold the same data.
inline QStringList dump(Database &db, bool withHafez = true)
{
    QStringList lines;
    for (const QString &table : db.tableNames()) {
        if (!withHafez && table == QStringLiteral("Hafez"))
            continue;
        // Derived from Transactions, built again by a restore in an order of its own.
        if (BalanceMonthTotals::tableNames().contains(table))
            continue;
        QSqlQuery rows = db.exec(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table));
        while (rows.next()) {
            QStringList fields{table};
            for (int c = 0; c < rows.record().count(); ++c) {
                const QVariant value = rows.value(c);
                if (value.isNull())
                    fields << QStringLiteral("NULL");
                else if (value.typeId() == QMetaType::Double)
                    fields << QStringLiteral("real:") + QString::number(value.toDouble(), 'g', 17);
                else if (value.typeId() == QMetaType::LongLong)
                    fields << QStringLiteral("int:") + value.toString();
                else
                    fields << QStringLiteral("text:") + value.toString();
            }
            lines << fields.join(u'|');
        }
    }
    return lines;
}

} // namespace BackupFixture
