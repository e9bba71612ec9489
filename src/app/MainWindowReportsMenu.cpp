/*
 * Enables the report items of the menu and connects each to a helper that builds the report's
 * window on the stack and blocks in exec until it closes. Windows that need only the context and a
 * parent share one template; the group report, which must also be told its kind, has a helper of
 * its own.
 */
#include "app/MainWindow.h"

#include "forms/reports/AccountBalancesReportWindow.h"
#include "forms/reports/AccountStatementReportWindow.h"
#include "forms/reports/ExpenseKindReportWindow.h"
#include "forms/reports/FamilyReportWindow.h"
#include "forms/reports/GroupReportWindow.h"
#include "forms/reports/TagReportWindow.h"
#include "forms/worth/NetWorthReportWindow.h"

#include <QAction>

namespace {

// Window needs a constructor taking the context and a parent, and an exec. One that needs a
// setting before it opens cannot go through here.
template <typename Window> void openReportWindow(AppContext &context, QWidget *parent)
{
    Window window(context, parent);
    window.exec();
}

// The kind is set before exec, since exec returns only once the window has closed.
void openGroupReportWindow(AppContext &context, QWidget *parent, GroupReport::Kind kind)
{
    GroupReportWindow window(context, parent);
    window.setKind(kind);
    window.exec();
}

} // namespace

// The menu items of the printable reports. Each opens its window modally and frees it on close.
void MainWindow::connectReportsMenu()
{
    const auto wire = [this](const QString &name, auto open) {
        QAction *item = m_menu.item(name);
        item->setEnabled(true);
        connect(item, &QAction::triggered, this, open);
    };
    wire(QStringLiteral("NNetWorth"), [this] { openReportWindow<NetWorthReportWindow>(m_context, this); });
    wire(QStringLiteral("N56"), [this] { openReportWindow<ExpenseKindReportWindow>(m_context, this); });
    wire(QStringLiteral("N55"), [this] { openReportWindow<FamilyReportWindow>(m_context, this); });
    wire(QStringLiteral("N54"), [this] { openReportWindow<TagReportWindow>(m_context, this); });
    wire(QStringLiteral("N24"), [this] { openReportWindow<AccountStatementReportWindow>(m_context, this); });
    wire(QStringLiteral("N51"), [this] { openReportWindow<AccountBalancesReportWindow>(m_context, this); });
    // N25 and N28 open the same window class and differ only in the kind.
    wire(QStringLiteral("N25"),
         [this] { openGroupReportWindow(m_context, this, GroupReport::Kind::Income); });
    wire(QStringLiteral("N28"),
         [this] { openGroupReportWindow(m_context, this, GroupReport::Kind::Expense); });
}
