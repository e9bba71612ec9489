#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

class Database;

// The small query helpers every window's engine code uses. Values always travel as bound
// parameters: a condition or statement holds placeholders ("?" or ":Name") and the values come
// separately, so text typed by the user can never change a statement. Table, column and
// expression texts come only from the program. Read values come back as text: NULL and an
// empty result both read as the empty text. A failing statement throws DbError.

// Runs a statement that returns no rows.
void execSql(Database &db, const QString &sql, const QVariantList &params = {});
void execSql(Database &db, const QString &sql, const QVariantMap &params);

// First column of the first row of "Select <expression> From <table>", with "Where <condition>"
// when the condition is not empty.
QString selectScalar(Database &db, const QString &table, const QString &expression,
                     const QString &condition = {}, const QVariantList &params = {});
QString selectScalar(Database &db, const QString &table, const QString &expression, const QString &condition,
                     const QVariantMap &params);

// <resultColumn> of the first row of <table> whose <keyColumn> equals keyValue.
QString lookupField(Database &db, const QString &table, const QString &keyColumn, const QString &resultColumn,
                    const QVariant &keyValue);

// The column's largest value plus increment ("0" plus increment for an empty table). Call it
// inside the writer's transaction so that the key is still free when the row is inserted.
QString nextId(Database &db, const QString &table, const QString &column, int increment);

// The connection's single transaction: one at a time, no nesting.
void startDbTransaction(Database &db);
void commitDbTransaction(Database &db);
void rollbackDbTransaction(Database &db);

// The text form of a value read from the database: NULL as the empty text, amounts as plain
// decimals (integral amounts without a fraction, never in scientific notation).
QString sqlValueText(const QVariant &value);

// The one way an id travels from text into a statement, for every writer: an empty (or blank)
// id is NULL, never '', which SQLite would keep as text in an INTEGER column where "Is Null"
// and the indexes no longer find it; digits become a number.
QVariant sqlId(const QString &idText);
