#pragma once

#include "forms/reports/ReportWindowBase.h"

class AccountChooser;
class QPushButton;

// The statement of one account in a period, chosen with the account picker. Opens on the
// DateCondition preference; refuses to run without an account or with a date missing.
class AccountStatementReportWindow : public ReportWindowBase
{
    Q_OBJECT

public:
    explicit AccountStatementReportWindow(AppContext &context, QWidget *parent = nullptr);

    QString selectedAccountId() const;
    QString selectedName() const;
    // Takes the account as the picker would give it.
    void selectAccount(const QString &accountId, const QString &name);

    QPushButton *accountButton() const;

protected:
    ValidationResult validateConditions(const QString &from, const QString &to) override;
    ReportRequest request(const QString &from, const QString &to) const override;

private:
    AccountChooser *m_accountChooser;
};
