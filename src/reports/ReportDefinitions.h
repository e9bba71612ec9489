#pragma once

#include "core/units/Unit.h"

#include "core/reports/AccountBalancesReport.h"
#include "core/reports/AccountStatementReport.h"
#include "core/reports/GroupReport.h"
#include "core/reports/TransactionListReport.h"
#include "reports/ReportDefinition.h"

// The printed layouts of the seven reports, built from the engine's rows: the column heads and
// widths, the fonts, the heading and total lines. Amounts print as "#,#" (0 as nothing).
namespace ReportDefinitions {

// What the header band of every report shows besides the report's own name.
struct PrintStamp
{
    QString title; // the ReportTitle preference
    QString date;  // today's Solar Hijri date text
    QString time;  // hh:mm:ss
};

// The stamp of now (Clock::now()) with the given title.
PrintStamp stampNow(const QString &title);

// The three list reports, A4 landscape. `conditionCaption` and `conditionValue` are the line
// above the column heads (":افراد خانواده" and the member's name); empty for none.
ReportDefinition transactionList(const PrintStamp &stamp, const QString &name,
                                 const QString &conditionCaption, const QString &conditionValue,
                                 const TransactionListReport::Result &result);

// Every account's paid, received and remaining amounts, A4 portrait, numbered rows.
ReportDefinition accountBalances(const PrintStamp &stamp, const AccountBalancesReport::Result &result);

// The statement of one account, A4 landscape, with its running balance; the amounts in the
// account's unit, with its decimals, and the unit named beside the account unless it is the rial.
ReportDefinition accountStatement(const PrintStamp &stamp, const QString &accountName,
                                  const QString &dateFrom, const QString &dateTo,
                                  const AccountStatementReport::Result &result, const Unit &unit = {});

// The income or expense report by group, A4 portrait, one group after another.
ReportDefinition groupReport(const PrintStamp &stamp, GroupReport::Kind kind, const QString &dateFrom,
                             const QString &dateTo, const GroupReport::Result &result);

} // namespace ReportDefinitions
