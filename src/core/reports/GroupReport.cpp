#include "core/reports/GroupReport.h"

#include "core/GroupPath.h"
#include "core/reference/Groups.h"
#include "core/transactions/TransactionType.h"
#include "core/units/RialAmount.h"
#include "db/DataHelpers.h"
#include "db/Database.h"

#include <QSqlQuery>

namespace GroupReport {

QString caption(Kind kind)
{
    return kind == Kind::Income
               ? QStringLiteral("گزارش از درآمد‌ها به تفکیک گروه")
               : QStringLiteral("گزارش از هزینه‌ها به تفکیک گروه");
}

QString groupType(Kind kind)
{
    return kind == Kind::Income ? Groups::IncomeType : Groups::ExpenseType;
}

namespace {

// The tree order: the top-level code of the row's group (its own code at the root, else its
// parent's), then the root before its sub-groups, then the sub-group's code. Codes compare as
// numbers, so code 9 comes before code 10. A missing parent counts as the root.
//
// The amount is in rials: an amount of another unit at its price on its date (RialAmount.h) once
// any account counts in one; %2 is 1 for a row so priced.
QString groupReportSql(bool chosen, bool priced)
{
    static const QString base = QStringLiteral(R"(
Select T.TransId, T.TransDate, P1.Name, P2.Name, T.TransTitle, %2, G.GrpCode, %3
  From Transactions T
  Join "Groups" G On G.GrpCode = T.GrpCode
  Left Outer Join Payees P1 On P1.PayeeID = T.AccIDPayer
  Left Outer Join Payees P2 On P2.PayeeID = T.AccIdReceiver
 Where G.GrpType = :GrpType
   And (T.TransType = :OwnType Or T.TransType = :TransferType)
   And T.TransDate Between :DateFrom And :DateTo
%1
 Order By Case When Coalesce(G.Parent, 0) = 0 Then G.GrpCode Else G.Parent End,
          Case When Coalesce(G.Parent, 0) = 0 Then 0 Else 1 End,
          G.GrpCode, T.TransDate, T.TransId)");
    const QString condition =
        chosen ? QStringLiteral("   And (G.Parent = :Chosen Or G.GrpCode = :Chosen)") : QString();
    if (!priced)
        return base.arg(condition, QStringLiteral("T.TransAmount"), QStringLiteral("0"));
    return base.arg(condition, RialAmount::sql(QStringLiteral("T")),
                    RialAmount::pricedSql(QStringLiteral("T")));
}

} // namespace

Result load(Database &db, Kind kind, const QString &chosenCode, const QString &dateFrom,
            const QString &dateTo)
{
    const bool chosen = !chosenCode.trimmed().isEmpty();
    QVariantMap params{
        {QStringLiteral(":GrpType"), groupType(kind)},
        // A payment carries an expense group, a receipt an income group.
        {QStringLiteral(":OwnType"),
         TransactionTypeCode::stored(kind == Kind::Income ? TransactionType::Receipt
                                                          : TransactionType::Payment)},
        {QStringLiteral(":TransferType"), TransactionTypeCode::stored(TransactionType::Transfer)},
        {QStringLiteral(":DateFrom"), dateFrom},
        {QStringLiteral(":DateTo"), dateTo}};
    if (chosen)
        params.insert(QStringLiteral(":Chosen"), sqlId(chosenCode));
    QSqlQuery query = db.exec(groupReportSql(chosen, RialAmount::anyAccountInAUnit(db)), params);
    qint64 priced = 0;
    qint64 unpriced = 0;

    Result result;
    while (query.next()) {
        const QString code = sqlValueText(query.value(6));
        if (result.sections.isEmpty() || result.sections.last().grpCode != code) {
            Section section;
            section.grpCode = code;
            result.sections.append(section);
        }
        Row row;
        row.transId = query.value(0).toLongLong();
        row.transDate = query.value(1).toString();
        row.payerName = query.value(2).toString();
        row.receiverName = query.value(3).toString();
        row.transTitle = query.value(4).toString();
        row.amount = query.value(5).toDouble();
        if (query.value(7).toInt() != 0)
            ++(query.value(5).isNull() ? unpriced : priced);
        Section &section = result.sections.last();
        section.total += row.amount;
        section.rows.append(row);
        result.total += row.amount;
    }
    result.pricesNote = RialAmount::note(priced, unpriced);
    // The paths are read once the rows are in, one lookup per group rather than per row.
    for (Section &section : result.sections)
        section.path = groupPath(db, section.grpCode);
    return result;
}

} // namespace GroupReport
