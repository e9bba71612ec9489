/*
 * Sums one kind of transaction by group over a typed date range and shows the result as a chart
 * with a matching table and a prices note. The run action and drawAgain() both lead to onRun(),
 * which reads the range from the date box and runs the queries. prepareToShow() itself only fills
 * in the preferred range. Database errors end in the error reporter.
 */
#include "forms/charts/GroupsChartWindow.h"

#include "charts/GroupsChart.h"
#include "core/charts/ChartCaptions.h"
#include "core/charts/ChartPricesNote.h"
#include "core/charts/ChartTables.h"
#include "db/DbError.h"
#include "forms/charts/ChartDateRangeBox.h"
#include "ui/AppContext.h"
#include "ui/ErrorReporter.h"
#include "ui/Preferences.h"
#include "ui/WindowActions.h"

#include <QAction>
#include <QBoxLayout>
#include <QPushButton>

GroupsChartWindow::GroupsChartWindow(AppContext &context, QWidget *parent)
    : ChartWindowBase(context, parent), m_actionRun(addStandardAction(this, QStringLiteral("ActionRun"))),
      m_dateRange(new ChartDateRangeBox(this))
{
    setObjectName(QStringLiteral("frmChartGroups"));
    // Goes through the setter so that the window has a title even if the caller sets no kind.
    setKind(ChartKind::Expense);
    conditionsLayout()->addWidget(m_dateRange, 1);
    conditionsLayout()->addWidget(addActionButton(this, QStringLiteral("BitBtn1"), m_actionRun));
    connect(m_actionRun, &QAction::triggered, this, &GroupsChartWindow::onRun);
}

void GroupsChartWindow::setKind(ChartKind kind)
{
    m_kind = kind;
    setWindowTitle(ChartCaptions::groups(kind));
}

void GroupsChartWindow::drawAgain()
{
    onRun();
}

void GroupsChartWindow::prepareToShow()
{
    m_dateRange->applyDateCondition(m_context.preferences.dateCondition);
}

void GroupsChartWindow::onRun()
{
    const std::optional<DateTextRange> range = m_dateRange->typedRange();
    if (!range)
        return; // the date box has said why and holds the focus
    try {
        const QList<GroupSum> groups = ChartSeries::groupSums(m_context.db, m_kind, range->from, range->to);
        // An empty range gives an empty pie, without a message.
        showChart([groups] { return buildGroupsChart(groups, {}); }, ChartTables::groups(groups));
        // Queried after the chart is up: if this fails, the new chart stays and the error is
        // reported.
        showPricesNote(ChartSeries::groupSumsNote(m_context.db, m_kind, range->from, range->to));
    } catch (const DbError &) {
        m_context.errorReporter.reportError();
    }
}
