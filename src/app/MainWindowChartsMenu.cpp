/*
 * Enables the chart items of the menu and connects each to a slot that builds a window on the
 * stack, runs it modally and destroys it when it closes. Nothing is read back from a window
 * afterwards, so no slot reloads the ledger.
 */
#include "app/MainWindow.h"

#include "forms/charts/AccountChartWindow.h"
#include "forms/charts/GroupsChartWindow.h"
#include "forms/charts/IncomeExpenseChartWindow.h"
#include "forms/charts/MonthlyChartWindow.h"
#include "forms/charts/NetWorthChartWindow.h"

#include <QAction>

// The seven chart items of the reports menu and their five windows; the monthly and the group
// window serve incomes and expenses alike.
void MainWindow::connectChartsMenu()
{
    // The item must already exist in m_menu under this name when the wiring runs.
    const auto wire = [this](const QString &name, auto open) {
        QAction *item = m_menu.item(name);
        item->setEnabled(true);
        connect(item, &QAction::triggered, this, open);
    };
    // Opens nothing itself but returns the slot. The kind is captured by value, because the slot
    // runs long after this call has returned: N27 keeps Income, N30 keeps Expense.
    const auto monthlyOf = [this](ChartKind kind) {
        return [this, kind] {
            MonthlyChartWindow window(m_context, this);
            window.setKind(kind);
            window.exec();
        };
    };
    const auto groupsOf = [this](ChartKind kind) {
        return [this, kind] {
            GroupsChartWindow window(m_context, this);
            window.setKind(kind);
            window.exec();
        };
    };
    wire(QStringLiteral("N32"), [this] {
        IncomeExpenseChartWindow window(m_context, this);
        window.exec();
    });
    wire(QStringLiteral("N27"), monthlyOf(ChartKind::Income));
    wire(QStringLiteral("N30"), monthlyOf(ChartKind::Expense));
    wire(QStringLiteral("N26"), groupsOf(ChartKind::Income));
    wire(QStringLiteral("N29"), groupsOf(ChartKind::Expense));
    wire(QStringLiteral("N35"), [this] {
        AccountChartWindow window(m_context, this);
        window.exec();
    });
    wire(QStringLiteral("NNetWorthChart"), [this] {
        NetWorthChartWindow window(m_context, this);
        window.exec();
    });
}
