#include "forms/reports/GroupReportWindow.h"

#include "core/GroupPath.h"
#include "forms/reports/ChooserRow.h"
#include "ui/AppContext.h"
#include "ui/GroupPicker.h"

#include <QGridLayout>
#include <QPushButton>
#include <QToolButton>

GroupReportWindow::GroupReportWindow(AppContext &context, QWidget *parent)
    : ReportWindowBase(context, QStringLiteral("frmRptIncomeGrp"),
                       GroupReport::caption(GroupReport::Kind::Expense), OpeningRange::DateCondition, parent)
{
    const ChooserRow row =
        addChooserRow(this, conditionsLayout(), 0, QStringLiteral("گروه:"), QStringLiteral("btnGroups"),
                      QStringLiteral("SpeedButton1"), ChooseCaption);
    m_groupButton = row.chooseButton;
    m_clearButton = row.clearButton;
    connect(m_groupButton, &QPushButton::clicked, this, &GroupReportWindow::chooseGroup);
    connect(m_clearButton, &QToolButton::clicked, this, &GroupReportWindow::clearGroup);
}

void GroupReportWindow::setKind(GroupReport::Kind kind)
{
    m_kind = kind;
    setWindowTitle(GroupReport::caption(kind));
}

void GroupReportWindow::selectGroup(const QString &groupCode)
{
    m_groupCode = groupCode;
    m_groupButton->setText(GroupPath(m_context.db, groupCode));
}

void GroupReportWindow::clearGroup()
{
    m_groupCode.clear();
    m_groupButton->setText(ClearedCaption);
}

void GroupReportWindow::chooseGroup()
{
    GroupPicker picker(m_context, this);
    picker.setGroupType(GroupReport::groupType(m_kind));
    picker.exec();
    if (picker.approved())
        selectGroup(picker.selectedGroupCode());
}

ReportRequest GroupReportWindow::request(const QString &from, const QString &to) const
{
    return {m_kind == GroupReport::Kind::Income ? ReportKind::IncomeGroups : ReportKind::ExpenseGroups,
            m_groupCode, from, to};
}
