#include "core/BalanceMonthTotals.h"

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

// The signed amount a row (NEW or OLD) adds to its paying or receiving account. A transfer
// counts minus for the payer and plus for the receiver; payments and receipts count the same on
// both sides, and only once when the account is on both sides.
QString sideAmount(const QString &row, bool payer)
{
    return QStringLiteral("Case %1.TransType When '0' Then -%1.TransAmount When '1' Then %1.TransAmount "
                          "When '2' Then %2%1.TransAmount End")
        .arg(row, payer ? QStringLiteral("-") : QString());
}

// One side of one row added to (sign "+") or taken from (sign "-") the totals.
QString applySide(const QString &row, bool payer, const QString &sign)
{
    const QString account = row + (payer ? QStringLiteral(".AccIDPayer") : QStringLiteral(".AccIdReceiver"));
    QString condition =
        QStringLiteral("typeof(%1) = 'integer' And %2.TransDate Is Not Null And (%3) Is Not Null")
            .arg(account, row, sideAmount(row, payer));
    if (!payer)
        condition +=
            QStringLiteral(" And (%1.TransType = '2' Or %1.AccIDPayer Is Not %1.AccIdReceiver)").arg(row);
    return QStringLiteral(
               "Insert Into %1 (AccId, Month, Amount) Select %2, substr(%3.TransDate, 1, 7), %4(%5) "
               "Where %6 On Conflict (AccId, Month) Do Update Set Amount = Amount + excluded.Amount;\n")
        .arg(BalanceMonthTotals::TableName, account, row, sign, sideAmount(row, payer), condition);
}

QString applyRow(const QString &row, const QString &sign)
{
    return applySide(row, true, sign) + applySide(row, false, sign);
}

bool present(Database &db)
{
    QStringList names = triggerNames();
    names << BalanceMonthTotals::TableName;
    QSqlQuery query =
        db.exec(QStringLiteral("Select Count(*) From temp.sqlite_master Where name In (?, ?, ?, ?)"),
                QVariantList(names.cbegin(), names.cend()));
    return query.next() && query.value(0).toInt() == names.size();
}

void create(Database &db)
{
    for (const QString &trigger : triggerNames())
        db.exec(QStringLiteral("Drop Trigger If Exists temp.") + trigger);
    db.exec(QStringLiteral("Drop Table If Exists temp.") + BalanceMonthTotals::TableName);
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
        "Select AccIDPayer, AccIdReceiver, TransType, TransDate, TransAmount From Transactions Not Indexed"));
    while (rows.next()) {
        const QVariant date = rows.value(3);
        const QVariant amountValue = rows.value(4);
        const QString type = rows.value(2).toString();
        if (date.isNull() || amountValue.isNull() || (type != u"0" && type != u"1" && type != u"2"))
            continue;
        const QVariant payer = rows.value(0);
        const QVariant receiver = rows.value(1);
        const QString month = date.toString().left(7);
        const double amount = amountValue.toDouble();
        addSide(totals, payer, month, type == u"1" ? amount : -amount);
        const bool sameAccount = !payer.isNull() && payer == receiver;
        if (type == u"2" || !sameAccount)
            addSide(totals, receiver, month, type == u"0" ? -amount : amount);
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
    if (present(db))
        return;
    // Inside a writer's transaction the build joins it (and goes if it is rolled back);
    // otherwise it gets one of its own, which also makes its many inserts quick.
    if (db.inTransaction()) {
        create(db);
        fill(db);
        return;
    }
    DbTransaction transaction(db);
    create(db);
    fill(db);
    transaction.commit();
}
