#include "forms/charts/AccountChartWindow.h"

#include "charts/AccountChart.h"
#include "core/charts/AccountSeries.h"
#include "core/charts/ChartCaptions.h"
#include "core/charts/ChartTables.h"
#include "db/DbError.h"
#include "forms/charts/ChartDateRangeBox.h"
#include "forms/reference/AccountPicker.h"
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
#include <QToolButton>

namespace {

const QString ChooseCaption = QStringLiteral("از ليست انتخاب كنيد...");

} // namespace

AccountChartWindow::AccountChartWindow(AppContext &context, QWidget *parent)
    : ChartWindowBase(context, parent), m_actionRun(addStandardAction(this, QStringLiteral("ActionRun"))),
      m_accountButton(new QPushButton(ChooseCaption, this)), m_clearButton(new QToolButton(this)),
      m_dateRange(new ChartDateRangeBox(this))
{
    setObjectName(QStringLiteral("frmChatAccounts"));
    setWindowTitle(ChartCaptions::Account);

    m_accountButton->setObjectName(QStringLiteral("btnAccounts"));
    m_accountButton->setAutoDefault(false);
    m_accountButton->setMinimumWidth(160);
    m_clearButton->setObjectName(QStringLiteral("SpeedButton3"));
    m_clearButton->setText(QStringLiteral("X"));
    m_clearButton->setToolTip(QStringLiteral("پاك كردن"));
    auto *accountBox = new QGroupBox(QStringLiteral("  حساب  "), this);
    auto *accountLayout = new QHBoxLayout(accountBox);
    auto *label = new QLabel(QStringLiteral("حساب:"), accountBox);
    label->setBuddy(m_accountButton);
    accountLayout->addWidget(label);
    accountLayout->addWidget(m_accountButton, 1);
    accountLayout->addWidget(m_clearButton);

    conditionsLayout()->addWidget(accountBox);
    conditionsLayout()->addWidget(m_dateRange, 1);
    conditionsLayout()->addWidget(addActionButton(this, QStringLiteral("BitBtn1"), m_actionRun));

    connect(m_accountButton, &QPushButton::clicked, this, &AccountChartWindow::onChooseAccount);
    connect(m_clearButton, &QToolButton::clicked, this, [this] { setAccount({}, {}); });
    connect(m_actionRun, &QAction::triggered, this, &AccountChartWindow::onRun);
}

void AccountChartWindow::setAccount(const QString &accountId, const QString &name)
{
    m_accountId = accountId;
    m_accountName = accountId.isEmpty() ? QString() : name;
    m_accountButton->setText(accountId.isEmpty() ? ChooseCaption : name);
}

void AccountChartWindow::prepareToShow()
{
    m_dateRange->applyDateCondition(m_context.preferences.dateCondition);
}

void AccountChartWindow::onChooseAccount()
{
    AccountPicker picker(m_context, this);
    picker.exec();
    if (picker.approved()) {
        setAccount(picker.selectedAccountId(), picker.selectedName());
        focusNextChild();
    }
}

void AccountChartWindow::onRun()
{
    const std::optional<DateTextRange> range = m_dateRange->typedRange();
    if (!range)
        return; // the date box has said why and holds the focus
    const ValidationResult check = ChartSeries::checkAccountChart(m_accountId, range->from, range->to);
    if (!check.ok()) {
        if (QWidget *field = findChild<QWidget *>(check.field))
            field->setFocus();
        MessageDlgRtl(check.message, MsgKind::Error, MsgButton::Ok);
        return;
    }
    try {
        const QList<AccountPoint> points =
            ChartSeries::accountPoints(m_context.db, m_accountId, range->from, range->to);
        showChart([points] { return buildAccountChart(points, {}); }, ChartTables::account(points, true));
    } catch (const DbError &) {
        m_context.errorReporter.reportError();
    }
}
