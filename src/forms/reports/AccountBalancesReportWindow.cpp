#include "forms/reports/AccountBalancesReportWindow.h"

AccountBalancesReportWindow::AccountBalancesReportWindow(AppContext &context, QWidget *parent)
    : ReportWindowBase(context, QStringLiteral("frmRptAccBlnc"),
                       QStringLiteral("گزارش از تراز کل طرف حساب ها"), OpeningRange::ThisMonth, parent)
{
}

ReportRequest AccountBalancesReportWindow::request(const QString &from, const QString &to) const
{
    return {ReportKind::AccountBalances, {}, from, to};
}
