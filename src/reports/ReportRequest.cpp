/*
 * Turns a report request into a layout definition in two steps: the loader for the asked kind
 * reads the rows, then the matching ReportDefinitions function lays them out with the print stamp.
 * The four transaction lists share one helper, because they differ just in filter, title and
 * condition line; the other kinds are handled in the switch itself. Emptiness is taken from the
 * loaded result, and the definition is built either way.
 */
#include "reports/ReportRequest.h"

#include "core/reference/Accounts.h"
#include "core/reference/Family.h"
#include "core/reference/Tags.h"
#include "core/units/UnitStore.h"

namespace {

PreparedReport listReport(Database &db, const ReportRequest &request,
                          const ReportDefinitions::PrintStamp &stamp)
{
    using Filter = TransactionListReport::Filter;
    Filter filter = Filter::ExtraExpenses;
    // The member and tag lists keep this general title. The two expense kinds replace it, and
    // leave caption and value empty because they have no condition to name.
    QString name = QStringLiteral("گزارش از دریافت و پرداخت‌ها");
    QString caption;
    QString value;
    switch (request.kind) {
    case ReportKind::ExtraExpenses:
        name = QStringLiteral("گزارش از خرج‌های اضافه");
        break;
    case ReportKind::NecessaryExpenses:
        filter = Filter::NecessaryExpenses;
        name = QStringLiteral("گزارش از خرج‌های صحیح");
        break;
    case ReportKind::FamilyMember:
        filter = Filter::FamilyMember;
        caption = QStringLiteral(":افراد خانواده");
        value = Family::table().row(db, request.id).title;
        break;
    // Of the four kinds that prepareReport() sends here, Tag is the one left for this branch. A
    // new list kind needs its own case, or its id would be looked up as a tag.
    default:
        filter = Filter::Tag;
        caption = QStringLiteral(":برچسب");
        value = Tags::table().row(db, request.id).title;
        break;
    }
    const TransactionListReport::Result result =
        TransactionListReport::load(db, filter, request.id, request.dateFrom, request.dateTo);
    return {result.rows.isEmpty(), name,
            ReportDefinitions::transactionList(stamp, name, caption, value, result)};
}

} // namespace

PreparedReport prepareReport(Database &db, const ReportRequest &request,
                             const ReportDefinitions::PrintStamp &stamp)
{
    switch (request.kind) {
    case ReportKind::ExtraExpenses:
    case ReportKind::NecessaryExpenses:
    case ReportKind::FamilyMember:
    case ReportKind::Tag:
        return listReport(db, request, stamp);
    case ReportKind::AccountBalances: {
        const auto result = AccountBalancesReport::load(db, request.dateFrom, request.dateTo);
        ReportDefinition definition = ReportDefinitions::accountBalances(stamp, result);
        return {result.rows.isEmpty(), definition.header.name, definition};
    }
    case ReportKind::AccountStatement: {
        const auto result = AccountStatementReport::load(db, request.id, request.dateFrom, request.dateTo);
        const QString accountName = Accounts::account(db, request.id).name;
        ReportDefinition definition =
            ReportDefinitions::accountStatement(stamp, accountName, request.dateFrom, request.dateTo, result,
                                                UnitStore::ofAccount(db, request.id));
        return {result.isEmpty(), definition.header.name, definition};
    }
    case ReportKind::IncomeGroups:
    case ReportKind::ExpenseGroups: {
        const GroupReport::Kind kind =
            request.kind == ReportKind::IncomeGroups ? GroupReport::Kind::Income : GroupReport::Kind::Expense;
        const auto result = GroupReport::load(db, kind, request.id, request.dateFrom, request.dateTo);
        ReportDefinition definition =
            ReportDefinitions::groupReport(stamp, kind, request.dateFrom, request.dateTo, result);
        return {result.isEmpty(), definition.header.name, definition};
    }
    }
    // The switch names every kind, so this is reached only with a value outside the enumeration. A
    // default PreparedReport has empty set to true, so such a request counts as nothing to show.
    return {};
}
