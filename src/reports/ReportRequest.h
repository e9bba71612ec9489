#pragma once

#include "reports/ReportDefinition.h"
#include "reports/ReportDefinitions.h"

#include <QString>

class Database;

// One run of a report as the windows and kelvaro-cli ask for it, and what it gives: the layout
// definition, or nothing to show. Both go through here, so the command line writes exactly the
// pages the preview shows.
enum class ReportKind
{
    ExtraExpenses,
    NecessaryExpenses,
    FamilyMember,
    Tag,
    AccountBalances,
    AccountStatement,
    IncomeGroups,
    ExpenseGroups,
};

struct ReportRequest
{
    ReportKind kind = ReportKind::ExtraExpenses;
    // The member, tag or account id, or the chosen group's code (empty: all groups).
    QString id;
    QString dateFrom;
    QString dateTo;
};

struct PreparedReport
{
    bool empty = true; // "هيچ ركوردي جهت گزارش يافت نشد."
    QString name;      // the report's name, also the PDF's title
    ReportDefinition definition;
};

// Reads the rows and builds the definition; the names shown in the condition line (member, tag,
// account) are read by id. The caller has validated the request. Throws DbError.
PreparedReport prepareReport(Database &db, const ReportRequest &request,
                             const ReportDefinitions::PrintStamp &stamp);
