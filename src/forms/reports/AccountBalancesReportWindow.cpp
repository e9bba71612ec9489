/*
 * Names the window and asks for the account balances of the chosen period; there is no further
 * condition, so the request's second value stays empty.
 */
#include "forms/reports/AccountBalancesReportWindow.h"

AccountBalancesReportWindow::AccountBalancesReportWindow(AppContext &context, QWidget *parent)
    : ReportWindowBase(context, QStringLiteral("frmRptAccBlnc"),
                       QStringLiteral("گزارش از تراز کل طرف‌حساب‌ها"),
                       OpeningRange::ThisMonth, parent)
{
}

ReportRequest AccountBalancesReportWindow::request(const QString &from, const QString &to) const
{
    return {ReportKind::AccountBalances, {}, from, to};
}
