#pragma once

#include "core/backup/RestoreCatalog.h"
#include "core/backup/RestoreScript.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <unordered_map>

// Holds every row of a statement file to the rules of RestoreRowRules and the writers' own
// checks (WriteChecks, the calendar, a transaction's two different accounts), row by row as the
// script reads them, and every reference to the rows the file holds once it has been read. What
// an older version of the program wrote differently is mended in the row and noted: an empty
// text ('') in a number column of keys, which SQLite keeps as text where the program meant
// NULL. Anything else that fails is refused, naming the table, the row and the statement.
class RestoreRowCheck
{
public:
    RestoreRowCheck();

    // Checks (and mends) one row read from statement `statement`; the refusal, empty when it
    // passes.
    QString check(RestoreScript::Row &row, qint64 statement);
    // After the last row: the first reference to a row that the file does not hold (those an
    // earlier version may have left are counted for notes() instead), then the first amount with
    // more decimals than its account's unit has.
    QString checkReferences();
    // The mends made, one line each for the error log.
    QStringList notes() const;

private:
    struct ColumnRule
    {
        int rule = -1; // index into RestoreRowRules::rules(), -1 for none
        bool integerColumn = false;
    };
    struct TableRules
    {
        QStringList columns;
        QVector<ColumnRule> byPosition;
        QList<int> missingRequired; // rules of required columns the statement leaves out
        int keyPosition = -1;
        QSet<qint64> *keys = nullptr; // the table's keys read so far
        int payerPosition = -1;
        int receiverPosition = -1;
        // Payees' UnitId and Units' Decimals, which settle the amounts in units.
        int accountUnitPosition = -1;
        int unitDecimalsPosition = -1;
    };
    // An amount with a fraction, which only an account of a unit with decimals may hold.
    struct FractionalAmount
    {
        double amount;
        qint64 account; // 0 for none: the rial
        int rule;
        QString refusal; // the refusal without its reason
    };
    struct Reference
    {
        qint64 id;
        qint64 statement;
        qint64 row;
        int rule;
    };

    const TableRules &rulesFor(const RestoreScript::Row &row);
    // The keys read so far of the table that `rule` refers to.
    const QSet<qint64> &targetKeys(int rule);
    QString refuse(const RestoreScript::Row &row, qint64 statement, qint64 ordinal, const QString &column,
                   const QString &reason) const;

    QHash<QString, QList<int>> m_rulesByTable; // lower-case table name -> rules
    QHash<const RestoreCatalog::Table *, TableRules> m_tableRules;
    // Lower-case table name -> keys read; a node map, so that TableRules may point into it.
    std::unordered_map<QString, QSet<qint64>> m_keys;
    QHash<const RestoreCatalog::Table *, qint64> m_rowsRead;
    QVector<const QSet<qint64> *> m_targets; // rule -> targetKeys(), once looked up
    // References not settled when read: to rows that come later in the file, or to none.
    QVector<Reference> m_references;
    QHash<QString, qint64> m_mended; // "table\tcolumn" -> empty texts made NULL
    QStringList m_mendOrder;
    QHash<int, qint64> m_namingDeleted; // rule -> references to rows the file does not hold
    QVector<FractionalAmount> m_fractionalAmounts;
    QHash<qint64, qint64> m_unitOfAccount; // PayeeID -> UnitId, for accounts of a unit
    QHash<qint64, int> m_decimalsOfUnit;   // UnitId -> Decimals
};
