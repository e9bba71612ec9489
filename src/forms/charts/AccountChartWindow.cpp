/*
 * Charts one account over a date range. A run reads the dates, checks them with the account,
 * fetches the points and hands the base class a chart builder with the matching number table. A
 * redraw after undo takes the same path, so it uses the conditions as they stand then, not those
 * of the chart on view.
 */
#include "forms/charts/AccountChartWindow.h"

#include "charts/AccountChart.h"
#include "core/charts/AccountSeries.h"
#include "core/charts/ChartCaptions.h"
#include "core/charts/ChartTables.h"
#include "core/units/UnitStore.h"
#include "db/DbError.h"
#include "forms/charts/ChartDateRangeBox.h"
#include "ui/AccountChooser.h"
#include "ui/AppContext.h"
#include "ui/ErrorReporter.h"
#include "ui/MessageDlgRtl.h"
#include "ui/Preferences.h"
#include "ui/WindowActions.h"

#include <QAction>
#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

AccountChartWindow::AccountChartWindow(AppContext &context, QWidget *parent)
    : ChartWindowBase(context, parent), m_actionRun(addStandardAction(this, QStringLiteral("ActionRun"))),
      m_accountChooser(
          new AccountChooser(context, QStringLiteral("btnAccounts"), QStringLiteral("SpeedButton3"), this)),
      m_dateRange(new ChartDateRangeBox(this))
{
    setObjectName(QStringLiteral("frmChatAccounts"));
    setWindowTitle(ChartCaptions::Account);

    m_accountChooser->chooseButton()->setMinimumWidth(160);
    auto *accountBox = new QGroupBox(QStringLiteral("  حساب  "), this);
    auto *accountLayout = new QHBoxLayout(accountBox);
    auto *label = new QLabel(QStringLiteral("حساب:"), accountBox);
    label->setBuddy(m_accountChooser->chooseButton());
    accountLayout->addWidget(label);
    accountLayout->addWidget(m_accountChooser, 1);

    conditionsLayout()->addWidget(accountBox);
    // Only the date range has a stretch factor, so it takes the spare width of the row.
    conditionsLayout()->addWidget(m_dateRange, 1);
    conditionsLayout()->addWidget(addActionButton(this, QStringLiteral("BitBtn1"), m_actionRun));

    connect(m_actionRun, &QAction::triggered, this, &AccountChartWindow::onRun);
}

QString AccountChartWindow::accountId() const
{
    return m_accountChooser->accountId();
}

QString AccountChartWindow::accountName() const
{
    return m_accountChooser->accountName();
}

void AccountChartWindow::setAccount(const QString &accountId, const QString &name)
{
    m_accountChooser->setAccount(accountId, name);
}

void AccountChartWindow::drawAgain()
{
    onRun();
}

// Runs on each non-spontaneous show, so showing the window again replaces a typed range with the
// preference, while the chosen account stays.
void AccountChartWindow::prepareToShow()
{
    m_dateRange->applyDateCondition(m_context.preferences.dateCondition);
}

void AccountChartWindow::onRun()
{
    const std::optional<DateTextRange> range = m_dateRange->typedRange();
    if (!range)
        return; // the date box has said why and holds the focus
    const ValidationResult check = ChartSeries::checkAccountChart(accountId(), range->from, range->to);
    if (!check.ok()) {
        // The check names the field at fault by its object name; without such a widget the focus
        // stays put and the message still appears.
        if (QWidget *field = findChild<QWidget *>(check.field))
            field->setFocus();
        MessageDlgRtl(check.message, MsgKind::Error, MsgButton::Ok);
        return;
    }
    try {
        // Everything is read before showChart() is called, so a DbError leaves the previous chart,
        // its numbers and its builder in place.
        const QList<AccountPoint> points =
            ChartSeries::accountPoints(m_context.db, accountId(), range->from, range->to);
        const int decimals = UnitStore::ofAccount(m_context.db, accountId()).decimals;
        // The captures are copies because the base class keeps the builder and calls it again for
        // saved and printed pictures, long after these locals are gone.
        showChart([points, decimals] { return buildAccountChart(points, {}, decimals); },
                  ChartTables::account(points, true));
    } catch (const DbError &) {
        m_context.errorReporter.reportError();
    }
}
