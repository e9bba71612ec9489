/*
 * Lists the transactions matching one column condition within a date range, along with their
 * total. conditionOf() turns the filter into a column and a value, and load() puts both into a
 * single query shared by all four filters. The rows are summed as they are read.
 */
#include "core/reports/TransactionListReport.h"

#include "core/transactions/Judgement.h"
#include "db/Database.h"

#include <QSqlQuery>

namespace TransactionListReport {

namespace {

// The condition column and the value it must hold. Column names come only from here.
struct Condition
{
    QString column;
    QVariant value;
};

// The two expense kinds take their value from JudgementCode and leave `id` unused; the member and
// tag filters compare with `id` itself.
Condition conditionOf(Filter filter, const QString &id)
{
    switch (filter) {
    case Filter::ExtraExpenses:
        return {QStringLiteral("KharjType"), JudgementCode::stored(Judgement::Extra)};
    case Filter::NecessaryExpenses:
        return {QStringLiteral("KharjType"), JudgementCode::stored(Judgement::Necessary)};
    case Filter::FamilyMember:
        return {QStringLiteral("FamilyId"), id};
    case Filter::Tag:
        return {QStringLiteral("TagId"), id};
    }
    return {};
}

} // namespace

Result load(Database &db, Filter filter, const QString &id, const QString &dateFrom, const QString &dateTo)
{
    const Condition condition = conditionOf(filter, id);
    // FamilyId, TagId and KharjType are text columns: the value is bound as text.
    const QString sql = QStringLiteral(R"(
Select T.TransId, T.TransDate, P1.Name, P2.Name, T.TransTitle, G.GrpTitle, T.TransAmount
  From Transactions T
  Left Outer Join Payees P1 On P1.PayeeID = T.AccIDPayer
  Left Outer Join Payees P2 On P2.PayeeID = T.AccIdReceiver
  Left Outer Join "Groups" G On G.GrpCode = T.GrpCode
 Where T.%1 = :Value
   And T.TransDate Between :DateFrom And :DateTo
 Order By T.TransDate, T.TransId)")
                            .arg(condition.column);
    // Only the column name is written into the statement, as a name cannot be bound; the value and
    // the dates are bound. The outer joins keep a transaction whose payer, receiver or group is
    // missing, so it still counts in the total.
    QSqlQuery query = db.exec(sql, QVariantMap{{QStringLiteral(":Value"), condition.value},
                                               {QStringLiteral(":DateFrom"), dateFrom},
                                               {QStringLiteral(":DateTo"), dateTo}});
    Result result;
    while (query.next()) {
        Row row;
        row.transId = query.value(0).toLongLong();
        row.transDate = query.value(1).toString();
        row.payerName = query.value(2).toString();
        row.receiverName = query.value(3).toString();
        // A name the outer join did not find is NULL, which toString() turns into an empty string.
        row.transTitle = query.value(4).toString();
        row.groupTitle = query.value(5).toString();
        row.transAmount = query.value(6).toDouble();
        result.total += row.transAmount;
        result.rows.append(row);
    }
    return result;
}

} // namespace TransactionListReport
