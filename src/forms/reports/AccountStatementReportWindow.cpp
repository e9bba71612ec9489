#include "forms/reports/AccountStatementReportWindow.h"

#include "core/reports/AccountStatementReport.h"
#include "forms/reports/ChooserRow.h"
#include "ui/AccountPicker.h"

#include <QGridLayout>
#include <QPushButton>
#include <QToolButton>

AccountStatementReportWindow::AccountStatementReportWindow(AppContext &context, QWidget *parent)
    : ReportWindowBase(context, QStringLiteral("frmRptAccounts"),
                       QStringLiteral("گزارش از پرداخي و دريافتي حساب ها"), OpeningRange::DateCondition,
                       parent)
{
    const ChooserRow row =
        addChooserRow(this, conditionsLayout(), 0, QStringLiteral("حساب:"), QStringLiteral("btnAccounts"),
                      QStringLiteral("SpeedButton3"), ChooseCaption);
    m_accountButton = row.chooseButton;
    m_clearButton = row.clearButton;
    registerField(AccountStatementReport::AccountField, m_accountButton);
    connect(m_accountButton, &QPushButton::clicked, this, &AccountStatementReportWindow::chooseAccount);
    connect(m_clearButton, &QToolButton::clicked, this, &AccountStatementReportWindow::clearAccount);
}

void AccountStatementReportWindow::selectAccount(const QString &accountId, const QString &name)
{
    m_accountId = accountId;
    m_accountName = name;
    m_accountButton->setText(name);
}

void AccountStatementReportWindow::clearAccount()
{
    m_accountId.clear();
    m_accountName.clear();
    m_accountButton->setText(ChooseCaption);
}

void AccountStatementReportWindow::chooseAccount()
{
    AccountPicker picker(m_context, this);
    picker.exec();
    if (picker.approved())
        selectAccount(picker.selectedAccountId(), picker.selectedName());
}

ValidationResult AccountStatementReportWindow::validateConditions(const QString &from, const QString &to)
{
    return AccountStatementReport::validate(m_accountId, from, to);
}

ReportRequest AccountStatementReportWindow::request(const QString &from, const QString &to) const
{
    return {ReportKind::AccountStatement, m_accountId, from, to};
}
