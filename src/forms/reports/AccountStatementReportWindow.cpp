/*
 * Adds an account picker to the report window and builds the statement request from its choice.
 * The AccountChooser holds the chosen key and name; this class keeps no copy, so validation and
 * request both read the choice as it stands when they are called.
 */
#include "forms/reports/AccountStatementReportWindow.h"

#include "core/reports/AccountStatementReport.h"
#include "ui/AccountChooser.h"

#include <QPushButton>

AccountStatementReportWindow::AccountStatementReportWindow(AppContext &context, QWidget *parent)
    : ReportWindowBase(context, QStringLiteral("frmRptAccounts"),
                       QStringLiteral("گزارش از پرداخی و دریافتی حساب‌ها"),
                       OpeningRange::DateCondition, parent),
      m_accountChooser(
          new AccountChooser(context, QStringLiteral("btnAccounts"), QStringLiteral("SpeedButton3"), this))
{
    m_accountChooser->setMovesFocusOn(false);
    addChooserRow(QStringLiteral("حساب:"), m_accountChooser);
    // The field name comes from AccountStatementReport, which also validates the conditions, so
    // window and report share one name for it.
    registerField(AccountStatementReport::AccountField, accountButton());
}

QString AccountStatementReportWindow::selectedAccountId() const
{
    return m_accountChooser->accountId();
}

QString AccountStatementReportWindow::selectedName() const
{
    return m_accountChooser->accountName();
}

void AccountStatementReportWindow::selectAccount(const QString &accountId, const QString &name)
{
    // Sets the chooser directly, without opening the picker.
    m_accountChooser->setAccount(accountId, name);
}

QPushButton *AccountStatementReportWindow::accountButton() const
{
    return m_accountChooser->chooseButton();
}

ValidationResult AccountStatementReportWindow::validateConditions(const QString &from, const QString &to)
{
    return AccountStatementReport::validate(selectedAccountId(), from, to);
}

ReportRequest AccountStatementReportWindow::request(const QString &from, const QString &to) const
{
    return {ReportKind::AccountStatement, selectedAccountId(), from, to};
}
