/*
 * Charts the monthly sums of one kind, with no conditions for the user to fill in. Showing the
 * window and drawAgain() do the same work, a fresh query followed by a new chart and table, so a
 * kind set while the window is open appears at the next draw.
 */
#include "forms/charts/MonthlyChartWindow.h"

#include "charts/MonthlyChart.h"
#include "core/charts/ChartCaptions.h"
#include "core/charts/ChartTables.h"
#include "db/DbError.h"
#include "ui/AppContext.h"
#include "ui/ErrorReporter.h"

MonthlyChartWindow::MonthlyChartWindow(AppContext &context, QWidget *parent)
    : ChartWindowBase(context, parent)
{
    setObjectName(QStringLiteral("frmChartMonthIncExp"));
    setKind(ChartKind::Expense);
}

void MonthlyChartWindow::setKind(ChartKind kind)
{
    m_kind = kind;
    setWindowTitle(ChartCaptions::monthly(kind));
}

void MonthlyChartWindow::drawAgain()
{
    prepareToShow();
}

void MonthlyChartWindow::prepareToShow()
{
    try {
        const QList<MonthSum> months = ChartSeries::monthlySums(m_context.db, m_kind);
        // Copied so that the builder holds the kind the sums were read for, whatever setKind()
        // does later.
        const ChartKind kind = m_kind;
        showChart([months, kind] { return buildMonthlyChart(months, kind, {}); },
                  ChartTables::monthly(months));
    } catch (const DbError &) {
        m_context.errorReporter.reportError();
    }
}
