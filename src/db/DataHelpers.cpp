/*
 * Builds short SELECT texts from names the program supplies and passes the values on to
 * Database::exec, where a failure becomes a DbError. Single-value reads all end in sqlValueText,
 * which settles how a number looks as text. nextId rests on such a read, while the transaction
 * functions only forward to the Database object, which holds the transaction state.
 */
#include "db/DataHelpers.h"

#include "db/Database.h"
#include "db/DbError.h"

#include <QLocale>
#include <QSqlQuery>
#include <cmath>

namespace {

QString scalarSql(const QString &table, const QString &expression, const QString &condition)
{
    QString sql = QStringLiteral("Select ") + expression + QStringLiteral(" From ") + table;
    if (!condition.isEmpty())
        sql += QStringLiteral("\nWhere ") + condition;
    return sql;
}

QString firstValueText(QSqlQuery &query)
{
    return query.next() ? sqlValueText(query.value(0)) : QString();
}

} // namespace

QString sqlValueText(const QVariant &value)
{
    if (value.isNull())
        return QString();
    if (value.typeId() == QMetaType::Double) {
        // Amounts are whole rials held as REAL: always plain decimals, "1250000" and never
        // "1.25e+06", however large.
        const double number = value.toDouble();
        // Only finite whole numbers pass. 12.5 differs from its truncation 12 and goes on to the
        // shortest digits that read back as the same double, "12.5"; infinity and NaN take that
        // path too.
        if (std::isfinite(number) && number == std::trunc(number))
            return QString::number(number, 'f', 0);
        return QString::number(number, 'f', QLocale::FloatingPointShortest);
    }
    return value.toString();
}

QVariant sqlId(const QString &idText)
{
    const QString text = idText.trimmed();
    if (text.isEmpty())
        return QVariant();
    bool numeric = false;
    // The whole text must be a number that fits 64 bits: " 42 " was trimmed and becomes 42, while
    // "12a" or a longer run of digits leaves numeric false.
    const qlonglong number = text.toLongLong(&numeric);
    // Digits meet the INTEGER columns and their indexes as numbers; any other text is kept as it
    // is, so that a foreign id is still found (and refused) by the statement's own checks.
    return numeric ? QVariant(number) : QVariant(text);
}

void execSql(Database &db, const QString &sql, const QVariantList &params)
{
    db.exec(sql, params);
}

void execSql(Database &db, const QString &sql, const QVariantMap &params)
{
    db.exec(sql, params);
}

QString selectScalar(Database &db, const QString &table, const QString &expression, const QString &condition,
                     const QVariantList &params)
{
    QSqlQuery query = db.exec(scalarSql(table, expression, condition), params);
    return firstValueText(query);
}

QString selectScalar(Database &db, const QString &table, const QString &expression, const QString &condition,
                     const QVariantMap &params)
{
    QSqlQuery query = db.exec(scalarSql(table, expression, condition), params);
    return firstValueText(query);
}

QString lookupField(Database &db, const QString &table, const QString &keyColumn, const QString &resultColumn,
                    const QVariant &keyValue)
{
    // A NULL keyValue finds no row, because "=" is never true for NULL in SQL, so the result is
    // the empty text.
    return selectScalar(db, table, resultColumn, keyColumn + QStringLiteral(" = ?"), QVariantList{keyValue});
}

QString nextId(Database &db, const QString &table, const QString &column, int increment)
{
    // Max() over an empty table still returns one row, holding NULL, which arrives here as the
    // empty text. With 41 as the largest key and an increment of 1 the result is "42".
    QString largest = selectScalar(db, table, QStringLiteral("Max(") + column + u')');
    if (largest.isEmpty())
        largest = QStringLiteral("0");
    bool ok = false;
    const qlonglong value = largest.toLongLong(&ok);
    // SQLite ranks text above numbers in Max(), so a single value such as "A7" in the column ends
    // up here and stops the numbering instead of letting it restart from 0.
    if (!ok)
        throw DbError(QStringLiteral("'%1' is not a valid integer value").arg(largest),
                      QStringLiteral("next id of %1.%2").arg(table, column));
    return QString::number(value + increment);
}

void startDbTransaction(Database &db)
{
    db.startTransaction();
}

void commitDbTransaction(Database &db)
{
    db.commit();
}

void rollbackDbTransaction(Database &db)
{
    db.rollback();
}
