#include "core/BalanceMonthTotals.h"

#include "core/BalanceRule.h"
#include "db/Database.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlQuery>
#include <QStringList>

namespace {

const QStringList &triggerNames()
{
    static const QStringList names{QStringLiteral("kvrBalanceMonthsInsert"),
                                   QStringLiteral("kvrBalanceMonthsDelete"),
                                   QStringLiteral("kvrBalanceMonthsUpdate")};
    return names;
}

// One side of one row (NEW or OLD) added to (sign "+") or taken from (sign "-") the totals, with
// the sign of the side (BalanceRule.h).
QString applySide(const QString &row, BalanceRule::Side side, const QString &sign)
{
    const QString account = row + u'.' + BalanceRule::accountColumn(side);
    const QString amount = BalanceRule::signedAmountSql(side, row + QStringLiteral(".TransAmount"));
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

// The name of the one-row table that remembers the PRAGMA data_version the totals were built at.
QString stateTable()
{
    return BalanceMonthTotals::TableName + QStringLiteral("State");
}

bool present(Database &db)
{
    QStringList names = triggerNames();
    names << BalanceMonthTotals::TableName << stateTable();
    QSqlQuery query =
        db.exec(QStringLiteral("Select Count(*) From temp.sqlite_master Where name In (?, ?, ?, ?, ?)"),
                QVariantList(names.cbegin(), names.cend()));
    return query.next() && query.value(0).toInt() == names.size();
}

// Changes whenever another connection (a second program, kelvaro-cli, a restore through another
// connection) commits to the file; this connection's own commits leave it as it is, and those the
// triggers have counted already.
qint64 dataVersion(Database &db)
{
    QSqlQuery query = db.exec(QStringLiteral("PRAGMA main.data_version"));
    return query.next() ? query.value(0).toLongLong() : -1;
}

bool current(Database &db, qint64 version)
{
    if (!present(db))
        return false;
    QSqlQuery query = db.exec(QStringLiteral("Select DataVersion From temp.") + stateTable());
    return query.next() && query.value(0).toLongLong() == version;
}

void create(Database &db)
{
    for (const QString &trigger : triggerNames())
        db.exec(QStringLiteral("Drop Trigger If Exists temp.") + trigger);
    db.exec(QStringLiteral("Drop Table If Exists temp.") + BalanceMonthTotals::TableName);
    db.exec(QStringLiteral("Drop Table If Exists temp.") + stateTable());
    db.exec(QStringLiteral("Create Temp Table %1 (DataVersion Integer)").arg(stateTable()));
    db.exec(QStringLiteral("Create Temp Table %1 (AccId Integer, Month Text, Amount Real, "
                           "Primary Key (AccId, Month)) Without Rowid")
                .arg(BalanceMonthTotals::TableName));
    db.exec(QStringLiteral("Create Temp Trigger %1 After Insert On main.Transactions Begin\n%2End")
                .arg(triggerNames().at(0), applyRow(QStringLiteral("NEW"), QStringLiteral("+"))));
    db.exec(QStringLiteral("Create Temp Trigger %1 After Delete On main.Transactions Begin\n%2End")
                .arg(triggerNames().at(1), applyRow(QStringLiteral("OLD"), QStringLiteral("-"))));
    db.exec(QStringLiteral("Create Temp Trigger %1 After Update On main.Transactions Begin\n%2%3End")
                .arg(triggerNames().at(2), applyRow(QStringLiteral("OLD"), QStringLiteral("-")),
                     applyRow(QStringLiteral("NEW"), QStringLiteral("+"))));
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
// or reading the rows in index order) takes several times longer.
void fill(Database &db)
{
    QHash<MonthKey, double> totals;
    QSqlQuery rows = db.exec(QStringLiteral(
        "Select AccIDPayer, AccIdReceiver, TransDate, TransAmount From Transactions Not Indexed"));
    while (rows.next()) {
        const QVariant date = rows.value(2);
        const QVariant amountValue = rows.value(3);
        if (date.isNull() || amountValue.isNull())
            continue;
        const QString month = date.toString().left(7);
        const double amount = amountValue.toDouble();
        addSide(totals, rows.value(0), month, BalanceRule::signedAmount(BalanceRule::Side::Payer, amount));
        addSide(totals, rows.value(1), month, BalanceRule::signedAmount(BalanceRule::Side::Receiver, amount));
    }
    // All totals in one statement: a JSON array of [account, month, amount] bound as one value.
    QJsonArray list;
    for (auto it = totals.cbegin(); it != totals.cend(); ++it)
        list.append(QJsonArray{it.key().account, it.key().month, it.value()});
    db.exec(
        QStringLiteral("Insert Into %1 (AccId, Month, Amount) Select value ->> 0, value ->> 1, value ->> 2 "
                       "From json_each(?)")
            .arg(BalanceMonthTotals::TableName),
        {QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact))});
}

} // namespace

void BalanceMonthTotals::ensure(Database &db)
{
    const qint64 version = dataVersion(db);
    if (current(db, version))
        return;
    // Inside a writer's transaction the build joins it (and goes if it is rolled back);
    // otherwise it gets one of its own, which also makes its many inserts quick.
    const auto build = [&] {
        create(db);
        fill(db);
        db.exec(QStringLiteral("Insert Into temp.%1 (DataVersion) Values (?)").arg(stateTable()), {version});
    };
    if (db.inTransaction()) {
        build();
        return;
    }
    DbTransaction transaction(db);
    build();
    transaction.commit();
}
