/*
 * Narrows the shared report window to one condition, a group picker, and turns the window's kind
 * and the picked group into the request that the base class runs. The title, the picker's group
 * type and the ReportKind asked for must agree, so setKind changes the first two together and
 * request derives the third from m_kind at run time.
 */
#include "forms/reports/GroupReportWindow.h"

#include "ui/GroupChooser.h"

#include <QPushButton>

GroupReportWindow::GroupReportWindow(AppContext &context, QWidget *parent)
    : ReportWindowBase(context, QStringLiteral("frmRptIncomeGrp"),
                       GroupReport::caption(GroupReport::Kind::Expense), OpeningRange::DateCondition, parent),
      m_groupChooser(
          new GroupChooser(context, QStringLiteral("btnGroups"), QStringLiteral("SpeedButton1"), this))
{
    m_groupChooser->setMovesFocusOn(false);
    // m_kind already holds its in-class default, Expense, which matches the caption handed to the
    // base.
    m_groupChooser->setGroupType(GroupReport::groupType(m_kind));
    addChooserRow(QStringLiteral("گروه:"), m_groupChooser);
}

void GroupReportWindow::setKind(GroupReport::Kind kind)
{
    m_kind = kind;
    setWindowTitle(GroupReport::caption(kind));
    m_groupChooser->setGroupType(GroupReport::groupType(kind));
}

QString GroupReportWindow::selectedGroupCode() const
{
    return m_groupChooser->groupCode();
}

void GroupReportWindow::selectGroup(const QString &groupCode)
{
    m_groupChooser->setGroup(groupCode);
}

QPushButton *GroupReportWindow::groupButton() const
{
    return m_groupChooser->chooseButton();
}

ReportRequest GroupReportWindow::request(const QString &from, const QString &to) const
{
    return {m_kind == GroupReport::Kind::Income ? ReportKind::IncomeGroups : ReportKind::ExpenseGroups,
            selectedGroupCode(), from, to};
}
