/*
 * Offers two kinds of expense as radio buttons and turns the checked one into the report kind of
 * the request.
 */
#include "forms/reports/ExpenseKindReportWindow.h"

#include <QGridLayout>
#include <QRadioButton>

ExpenseKindReportWindow::ExpenseKindReportWindow(AppContext &context, QWidget *parent)
    : ReportWindowBase(context, QStringLiteral("frmRptKharj"),
                       QStringLiteral("گزارش از خرج‌های اضافه/صحیح"),
                       OpeningRange::ThisMonth, parent)
{
    m_extraButton = new QRadioButton(QStringLiteral("خرج‌های اضافه"), this);
    m_extraButton->setObjectName(QStringLiteral("RadioButton1"));
    // One button is checked from the start because request() knows no third state.
    m_extraButton->setChecked(true);
    m_necessaryButton = new QRadioButton(QStringLiteral("خرج‌های صحیح"), this);
    m_necessaryButton->setObjectName(QStringLiteral("RadioButton2"));
    conditionsLayout()->addWidget(m_extraButton, 0, 0);
    conditionsLayout()->addWidget(m_necessaryButton, 0, 1);
}

ReportRequest ExpenseKindReportWindow::request(const QString &from, const QString &to) const
{
    // Only the first button is asked: radio buttons with the same parent exclude each other, so
    // unchecked means necessary expenses.
    return {
        m_extraButton->isChecked() ? ReportKind::ExtraExpenses : ReportKind::NecessaryExpenses, {}, from, to};
}
