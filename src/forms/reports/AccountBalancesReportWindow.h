#pragma once

#include "forms/reports/ReportWindowBase.h"

// The balances of every account and counterparty in a period: what each paid, received and has
// left. Opens on the current month.
class AccountBalancesReportWindow : public ReportWindowBase
{
    Q_OBJECT

public:
    explicit AccountBalancesReportWindow(AppContext &context, QWidget *parent = nullptr);

protected:
    ReportRequest request(const QString &from, const QString &to) const override;
};
