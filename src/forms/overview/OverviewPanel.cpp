#include "forms/overview/OverviewPanel.h"

#include "calendar/Clock.h"
#include "calendar/SolarHijriCalendar.h"
#include "core/DisplayFormat.h"
#include "core/overview/Overview.h"
#include "core/units/UnitAmount.h"
#include "ui/AppContext.h"
#include "ui/ErrorReporter.h"
#include "ui/UndoNotice.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The account id an account's row carries.
constexpr int AccountIdRole = Qt::UserRole;

// The columns of the accounts: name, balance in the account's unit, worth in rials.
constexpr int BalanceColumn = 1;
constexpr int RialsColumn = 2;

const QColor OverColour{0xc0, 0x00, 0x00};

// A coming balance that a missing price leaves unknown, as an account's worth without a price.
const QString UnknownBalance = u"؟"_s;
const QString MissingPriceTip =
    u"نرخ «%1» در روز سررسید یا پیش از آن در دست نیست؛ مانده از اینجا به بعد معلوم نیست."_s;

QTreeWidget *makeTree(const QString &name, const QStringList &headers, QWidget *parent)
{
    auto *tree = new QTreeWidget(parent);
    tree->setObjectName(name);
    tree->setHeaderLabels(headers);
    tree->setRootIsDecorated(false);
    tree->setUniformRowHeights(true);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A narrow dock shows every column: the first gives way, its long texts cut in the middle.
    tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tree->setTextElideMode(Qt::ElideMiddle);
    tree->header()->setMinimumSectionSize(24);
    tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tree->header()->setStretchLastSection(false);
    tree->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    return tree;
}

QGroupBox *section(const QString &caption, QWidget *parent)
{
    auto *box = new QGroupBox(caption, parent);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(2, 2, 2, 2);
    return box;
}

void markRed(QTreeWidgetItem *item)
{
    for (int column = 0; column < item->columnCount(); ++column)
        item->setForeground(column, OverColour);
}

} // namespace

OverviewPanel::OverviewPanel(AppContext &context, QWidget *parent) : QWidget(parent), m_context(context)
{
    setObjectName(u"OverviewPanel"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(2, 2, 2, 2);

    QGroupBox *standing = section(u"حساب‌ها"_s, this);
    m_accounts = makeTree(u"OverviewAccounts"_s, {u"حساب"_s, u"مانده"_s, u"به ریال"_s}, standing);
    m_accounts->setRootIsDecorated(true);
    m_net = new QLabel(standing);
    m_net->setObjectName(u"OverviewNet"_s);
    // Wrapped, so that a long figure never widens the dock past what the ledger leaves it.
    m_net->setWordWrap(true);
    standing->layout()->addWidget(m_accounts);
    standing->layout()->addWidget(m_net);
    column->addWidget(standing, 3);

    QGroupBox *month = section(u"این ماه"_s, this);
    m_monthSums = new QLabel(month);
    m_monthSums->setObjectName(u"OverviewMonthSums"_s);
    m_monthSums->setWordWrap(true);
    m_groups =
        makeTree(u"OverviewGroups"_s, {u"گروه هزینه"_s, u"هزینه"_s, u"بودجه"_s, u"مانده بودجه"_s}, month);
    month->layout()->addWidget(m_monthSums);
    month->layout()->addWidget(m_groups);
    column->addWidget(month, 2);

    QGroupBox *coming = section(QString(), this);
    coming->setObjectName(u"OverviewComingBox"_s);
    m_coming = makeTree(u"OverviewComing"_s, {u"شرح"_s, u"تاریخ"_s, u"مبلغ"_s, u"مانده حساب"_s}, coming);
    coming->layout()->addWidget(m_coming);
    column->addWidget(coming, 3);

    connect(m_accounts, &QTreeWidget::itemActivated, this, &OverviewPanel::onItemActivated);
    UndoNotice::follow(this, &OverviewPanel::refresh);
}

QSize OverviewPanel::sizeHint() const
{
    return {FirstWidth, QWidget::sizeHint().height()};
}

void OverviewPanel::refresh()
{
    m_stale = true;
    if (!isVisible())
        return;
    m_stale = false;
    try {
        show(Overview::build(m_context.db, dateToSolarHijriText(Clock::today())));
    } catch (const std::exception &) {
        m_context.errorReporter.reportError();
    }
}

void OverviewPanel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_stale)
        refresh();
}

void OverviewPanel::show(const Overview::Result &overview)
{
    showStanding(overview);
    showMonth(overview);
    showComing(overview);
}

void OverviewPanel::showStanding(const Overview::Result &overview)
{
    // The groups the user closed stay closed when the figures change.
    QList<bool> expanded;
    for (int i = 0; i < m_accounts->topLevelItemCount(); ++i)
        expanded << m_accounts->topLevelItem(i)->isExpanded();
    m_accounts->clear();
    // With an account of another unit each balance is in its own unit, and a column beside it
    // gives its worth in rials, the unit of every total; with rials alone that column says
    // nothing new and stays hidden.
    bool otherUnits = false;
    for (const OverviewAccount &account : overview.standing.accounts)
        otherUnits = otherUnits || account.unit.id != RialUnitId;
    m_accounts->setColumnHidden(RialsColumn, !otherUnits);
    const int totalColumn = otherUnits ? RialsColumn : BalanceColumn;
    QList<QTreeWidgetItem *> groups;
    for (int kind = 0; kind < OverviewKinds::Count; ++kind) {
        auto *group = new QTreeWidgetItem({OverviewKinds::caption(OverviewKind(kind))});
        group->setText(totalColumn, DisplayFormat::amountOrZero(overview.standing.total(OverviewKind(kind))));
        QFont bold = group->font(0);
        bold.setBold(true);
        group->setFont(0, bold);
        group->setFont(totalColumn, bold);
        groups << group;
    }
    for (const OverviewAccount &account : overview.standing.accounts) {
        const bool rial = account.unit.id == RialUnitId;
        auto *item =
            new QTreeWidgetItem({account.name, rial ? DisplayFormat::amountOrZero(account.balance)
                                                    : UnitAmount::text(account.balance, account.unit)});
        if (otherUnits)
            item->setText(RialsColumn,
                          account.valueRials ? DisplayFormat::amountOrZero(*account.valueRials) : u"؟"_s);
        if (!account.valueRials)
            item->setToolTip(RialsColumn, u"نرخ «%1» در دست نیست."_s.arg(account.unit.name));
        item->setData(0, AccountIdRole, account.accountId);
        if (OverviewKinds::isOwnMoney(account.kind) && account.balance < 0)
            markRed(item);
        groups.at(int(account.kind))->addChild(item);
    }
    for (int kind = 0; kind < OverviewKinds::Count; ++kind) {
        QTreeWidgetItem *group = groups.at(kind);
        // A kind without accounts says nothing; settled counterparties are listed closed.
        if (group->childCount() == 0) {
            delete group;
            continue;
        }
        m_accounts->addTopLevelItem(group);
        group->setExpanded(OverviewKind(kind) != OverviewKind::Settled);
        group->setTextAlignment(BalanceColumn, Qt::AlignLeft | Qt::AlignVCenter);
        group->setTextAlignment(RialsColumn, Qt::AlignLeft | Qt::AlignVCenter);
    }
    if (expanded.size() == m_accounts->topLevelItemCount())
        for (int i = 0; i < expanded.size(); ++i)
            m_accounts->topLevelItem(i)->setExpanded(expanded.at(i));
    m_net->setText(u"خالص دارایی خانواده: "_s + DisplayFormat::amountWithUnit(overview.standing.net) +
                   (overview.standing.priceMissing
                        ? u" (بدون حساب‌هایی که نرخ واحدشان در دست نیست)"_s
                        : QString()));
}

void OverviewPanel::showMonth(const Overview::Result &overview)
{
    const OverviewMonth &month = overview.month;
    m_monthSums->setText(u"درآمد: %1    هزینه: %2"_s.arg(DisplayFormat::amountWithUnit(month.income),
                                                         DisplayFormat::amountWithUnit(month.expense)));
    m_groups->clear();
    for (const OverviewSpending &group : month.largestGroups) {
        const auto left = group.left();
        auto *item =
            new QTreeWidgetItem({group.title, DisplayFormat::amountOrZero(group.used),
                                 group.budget ? DisplayFormat::amountOrZero(*group.budget) : QString(),
                                 left ? DisplayFormat::amountOrZero(*left) : QString()});
        if (group.over())
            markRed(item);
        m_groups->addTopLevelItem(item);
    }
}

void OverviewPanel::showComing(const Overview::Result &overview)
{
    static_cast<QGroupBox *>(m_coming->parentWidget())
        ->setTitle(DisplayFormat::digits(u"%1 روز آینده"_s.arg(Overview::ComingDays)));
    m_coming->clear();
    // Rials as the rest of the panel writes them; another unit with its decimals and symbol.
    const auto amountText = [](double amount, const Unit &unit) {
        return unit.id == RialUnitId ? DisplayFormat::amountOrZero(amount) : UnitAmount::text(amount, unit);
    };
    for (const OverviewDue &due : overview.coming) {
        QString balance;
        if (due.balanceAfter)
            balance = amountText(*due.balanceAfter, due.balanceUnit);
        else if (due.priceMissing)
            balance = UnknownBalance;
        auto *item = new QTreeWidgetItem({Overview::dueCaption(due.kind) + u": "_s + due.title,
                                          DisplayFormat::digits(due.date),
                                          amountText(due.amount, due.amountUnit), balance});
        // The account the balance belongs to, with the whole title the column may cut.
        QString tip = item->text(0);
        if (!due.accountName.isEmpty())
            tip += u"\n"_s + u"حساب: "_s + due.accountName;
        if (due.priceMissing)
            tip += u"\n"_s + MissingPriceTip.arg(due.balanceUnit.name);
        for (int column = 0; column < item->columnCount(); ++column)
            item->setToolTip(column, tip);
        if (due.belowZero)
            markRed(item);
        m_coming->addTopLevelItem(item);
    }
}

void OverviewPanel::onItemActivated(QTreeWidgetItem *item)
{
    const QString accountId = item->data(0, AccountIdRole).toString();
    if (!accountId.isEmpty())
        emit accountOpened(accountId);
}
