#pragma once

#include "forms/reports/ReportWindowBase.h"

class QPushButton;
class QToolButton;

// The statement of one account in a period, chosen with the account picker. Opens on the
// DateCondition preference; refuses to run without an account or with a date missing.
class AccountStatementReportWindow : public ReportWindowBase
{
    Q_OBJECT

public:
    // "از ليست انتخاب كنيد...", the button's caption while no account is chosen.
    static inline const QString ChooseCaption = QStringLiteral("از ليست انتخاب كنيد...");

    explicit AccountStatementReportWindow(AppContext &context, QWidget *parent = nullptr);

    QString selectedAccountId() const { return m_accountId; }
    QString selectedName() const { return m_accountName; }
    // Takes the account as the picker would give it.
    void selectAccount(const QString &accountId, const QString &name);
    void clearAccount();
    // Opens the account picker (btnAccounts).
    void chooseAccount();

    QPushButton *accountButton() const { return m_accountButton; }

protected:
    ValidationResult validateConditions(const QString &from, const QString &to) override;
    ReportRequest request(const QString &from, const QString &to) const override;

private:
    QPushButton *m_accountButton;
    QToolButton *m_clearButton;
    QString m_accountId;
    QString m_accountName;
};
