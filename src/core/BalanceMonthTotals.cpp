#include "core/BalanceMonthTotals.h"

#include "core/BalanceRule.h"
#include "db/Database.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlQuery>

namespace {

// Remembers, per connection, the PRAGMA data_version at which this connection last found the
// totals in agreement with Transactions; it goes with the connection.
const QString CheckedTable = QStringLiteral("kvrBalanceMonthsChecked");

using BalanceMonthTotals::triggerNames;

// One side of one row (NEW or OLD) added to (sign "+") or taken from (sign "-") the totals, with
// the sign of the side (BalanceRule.h).
QString applySide(const QString &row, BalanceRule::Side side, const QString &sign)
{
    const QString account = row + u'.' + BalanceRule::accountColumn(side);
    const QString amount = BalanceRule::signedSideAmountSql(side, row);
    const QString condition =
        QStringLiteral("typeof(%1) = 'integer' And %2.TransDate Is Not Null And %2.TransAmount Is Not Null")
            .arg(account, row);
    return QStringLiteral(
               "Insert Into %1 (AccId, Month, Amount) Select %2, substr(%3.TransDate, 1, 7), %4(%5) "
               "Where %6 On Conflict (AccId, Month) Do Update Set Amount = Amount + excluded.Amount;\n")
        .arg(BalanceMonthTotals::TableName, account, row, sign, amount, condition);
}

QString applyRow(const QString &row, const QString &sign)
{
    return applySide(row, BalanceRule::Side::Payer, sign) + applySide(row, BalanceRule::Side::Receiver, sign);
}

QString countRow(const QString &sign)
{
    return QStringLiteral("Update %1 Set Rows = Rows %2 1;\n").arg(BalanceMonthTotals::StampTableName, sign);
}

// The statements that make the three triggers, by name. The file keeps their text as written, so
// a trigger of another wording (an older build of the totals) is told apart from these.
const QHash<QString, QString> &triggerStatements()
{
    static const QHash<QString, QString> statements{
        {triggerNames().at(0),
         QStringLiteral("CREATE TRIGGER %1 After Insert On Transactions Begin\n%2%3End")
             .arg(triggerNames().at(0), applyRow(QStringLiteral("NEW"), QStringLiteral("+")),
                  countRow(QStringLiteral("+")))},
        {triggerNames().at(1),
         QStringLiteral("CREATE TRIGGER %1 After Delete On Transactions Begin\n%2%3End")
             .arg(triggerNames().at(1), applyRow(QStringLiteral("OLD"), QStringLiteral("-")),
                  countRow(QStringLiteral("-")))},
        {triggerNames().at(2),
         QStringLiteral("CREATE TRIGGER %1 After Update On Transactions Begin\n%2%3End")
             .arg(triggerNames().at(2), applyRow(QStringLiteral("OLD"), QStringLiteral("-")),
                  applyRow(QStringLiteral("NEW"), QStringLiteral("+")))},
    };
    return statements;
}

// Changes whenever another connection (a second program, kelvaro-cli, the sqlite3 shell) commits
// to the file; this connection's own commits leave it as it is.
qint64 dataVersion(Database &db)
{
    QSqlQuery query = db.exec(QStringLiteral("PRAGMA main.data_version"));
    return query.next() ? query.value(0).toLongLong() : -1;
}

qint64 singleNumber(Database &db, const QString &sql)
{
    QSqlQuery query = db.exec(sql);
    return query.next() ? query.value(0).toLongLong() : -1;
}

void createCheckedTable(Database &db)
{
    db.exec(QStringLiteral("Create Temp Table If Not Exists %1 (DataVersion Integer)").arg(CheckedTable));
}

bool checkedAt(Database &db, qint64 version)
{
    createCheckedTable(db);
    QSqlQuery query = db.exec(
        QStringLiteral(
            "Select (Select DataVersion From temp.%1) = ? And "
            "(Select Count(*) From main.sqlite_master Where type = 'trigger' And name In (?, ?, ?)) = 3")
            .arg(CheckedTable),
        {version, triggerNames().at(0), triggerNames().at(1), triggerNames().at(2)});
    return query.next() && query.value(0).toInt() == 1;
}

void rememberChecked(Database &db, qint64 version)
{
    createCheckedTable(db);
    db.exec(QStringLiteral("Delete From temp.%1").arg(CheckedTable));
    db.exec(QStringLiteral("Insert Into temp.%1 (DataVersion) Values (?)").arg(CheckedTable), {version});
}

// The tables and the triggers as this build makes them, and the stamp's count equal to the
// table's: one count over the smallest index, a few milliseconds at a million rows.
bool agree(Database &db)
{
    QHash<QString, QString> found;
    {
        QStringList names = triggerNames() + BalanceMonthTotals::tableNames();
        QSqlQuery query = db.exec(
            QStringLiteral(
                "Select name, Coalesce(sql, '') From main.sqlite_master Where name In (?, ?, ?, ?, ?)"),
            QVariantList(names.cbegin(), names.cend()));
        while (query.next())
            found.insert(query.value(0).toString(), query.value(1).toString());
    }
    for (const QString &table : BalanceMonthTotals::tableNames())
        if (!found.contains(table))
            return false;
    for (auto it = triggerStatements().cbegin(); it != triggerStatements().cend(); ++it)
        if (found.value(it.key()) != it.value())
            return false;
    const qint64 stamped =
        singleNumber(db, QStringLiteral("Select Rows From main.%1").arg(BalanceMonthTotals::StampTableName));
    return stamped >= 0 &&
           stamped == singleNumber(db, QStringLiteral("Select Count(*) From main.Transactions"));
}

void dropAll(Database &db)
{
    for (const QString &trigger : triggerNames())
        db.exec(QStringLiteral("Drop Trigger If Exists main.") + trigger);
    for (const QString &table : BalanceMonthTotals::tableNames())
        db.exec(QStringLiteral("Drop Table If Exists main.") + table);
}

struct MonthKey
{
    qlonglong account;
    QString month;
    bool operator==(const MonthKey &other) const = default;
};

size_t qHash(const MonthKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.account, key.month);
}

void addSide(QHash<MonthKey, double> &totals, const QVariant &account, const QString &month, double amount)
{
    if (account.typeId() == QMetaType::LongLong || account.typeId() == QMetaType::Int)
        totals[{account.toLongLong(), month}] += amount;
}

// One plain pass over the table, summed here: grouping a million rows inside SQLite (sorting,
// or reading the rows in index order) takes several times longer. Returns the rows read.
qint64 fill(Database &db)
{
    QHash<MonthKey, double> totals;
    qint64 rowCount = 0;
    QSqlQuery rows =
        db.exec(QStringLiteral("Select AccIDPayer, AccIdReceiver, TransDate, TransAmount, TransAmount2 From "
                               "main.Transactions Not Indexed"));
    while (rows.next()) {
        ++rowCount;
        const QVariant date = rows.value(2);
        const QVariant amountValue = rows.value(3);
        if (date.isNull() || amountValue.isNull())
            continue;
        const QString month = date.toString().left(7);
        const double amount = amountValue.toDouble();
        const QVariant receivedValue = rows.value(4);
        const std::optional<double> received =
            receivedValue.isNull() ? std::nullopt : std::optional<double>(receivedValue.toDouble());
        addSide(totals, rows.value(0), month,
                BalanceRule::signedSideAmount(BalanceRule::Side::Payer, amount, received));
        addSide(totals, rows.value(1), month,
                BalanceRule::signedSideAmount(BalanceRule::Side::Receiver, amount, received));
    }
    // All totals in one statement: a JSON array of [account, month, amount] bound as one value.
    QJsonArray list;
    for (auto it = totals.cbegin(); it != totals.cend(); ++it)
        list.append(QJsonArray{it.key().account, it.key().month, it.value()});
    db.exec(QStringLiteral(
                "Insert Into main.%1 (AccId, Month, Amount) Select value ->> 0, value ->> 1, value ->> 2 "
                "From json_each(?)")
                .arg(BalanceMonthTotals::TableName),
            {QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact))});
    return rowCount;
}

void build(Database &db)
{
    dropAll(db);
    db.exec(QStringLiteral("CREATE TABLE main.%1 (AccId INTEGER, Month TEXT, Amount REAL, "
                           "PRIMARY KEY (AccId, Month)) WITHOUT ROWID")
                .arg(BalanceMonthTotals::TableName));
    db.exec(QStringLiteral("CREATE TABLE main.%1 (Rows INTEGER)").arg(BalanceMonthTotals::StampTableName));
    const qint64 rowCount = fill(db);
    db.exec(QStringLiteral("Insert Into main.%1 (Rows) Values (?)").arg(BalanceMonthTotals::StampTableName),
            {rowCount});
    for (const QString &trigger : triggerNames())
        db.exec(triggerStatements().value(trigger));
}

} // namespace

const QStringList &BalanceMonthTotals::triggerNames()
{
    static const QStringList names{QStringLiteral("kvrBalanceMonthsInsert"),
                                   QStringLiteral("kvrBalanceMonthsDelete"),
                                   QStringLiteral("kvrBalanceMonthsUpdate")};
    return names;
}

const QStringList &BalanceMonthTotals::tableNames()
{
    static const QStringList names{TableName, StampTableName};
    return names;
}

void BalanceMonthTotals::rebuild(Database &db)
{
    // Inside a writer's transaction the build joins it (and goes if it is rolled back);
    // otherwise it gets one of its own, which also makes its many inserts quick.
    DbTransaction transaction(db, DbTransaction::Mode::JoinOpen);
    build(db);
    rememberChecked(db, dataVersion(db));
    transaction.commit();
}

void BalanceMonthTotals::ensure(Database &db)
{
    const qint64 version = dataVersion(db);
    if (checkedAt(db, version))
        return;
    if (agree(db)) {
        rememberChecked(db, version);
        return;
    }
    rebuild(db);
}
