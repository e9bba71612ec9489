/*
 * Builds a small household in a test database and compares the figures that the worth report, both
 * charts, the overview panel, the expense-group report and the budget window give for it with sums
 * worked by hand. QtTest runs init() before each test function, so a test starts from the same
 * units, prices, accounts and transfers under a fixed clock, and cleanup() takes them down again.
 * Tests that need an account whose unit has no price call giveACoin() before they build their
 * window. The windows are shown and then read back as displayed text, so decimals, separators and
 * unit signs are part of what is checked.
 */
#include "../reference/ReferenceGuiFixture.h"
#include "calendar/Clock.h"
#include "core/reference/Accounts.h"
#include "core/reference/Groups.h"
#include "core/transactions/TransactionStore.h"
#include "core/units/AccountUnit.h"
#include "core/units/RialAmount.h"
#include "core/units/UnitPrices.h"
#include "core/units/UnitStore.h"
#include "forms/budget/BudgetWindow.h"
#include "forms/charts/AccountChartWindow.h"
#include "forms/charts/ChartDateRangeBox.h"
#include "forms/charts/NetWorthChartWindow.h"
#include "forms/overview/OverviewPanel.h"
#include "forms/worth/NetWorthReportWindow.h"
#include "reports/ReportRequest.h"
#include "ui/RowView.h"
#include "ui/SolarDateEdit.h"

#include <QAction>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QTest>
#include <QTreeWidget>
#include <QValueAxis>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
// The cells of the worth grid's row of an account: name, unit, balance, value, gain.
QStringList rowOf(RowView &view, const QString &accountId)
{
    // locate() moves the view's current row, so reading an account also changes the selection. An
    // unknown account gives an empty list, which fails the comparison instead of returning the
    // cells of whichever row was current before.
    if (!view.locate(accountId))
        return {};
    QStringList cells;
    for (const ListCell &cell : view.currentRow().cells)
        cells << cell.text;
    return cells;
}
} // namespace

// The worth report and the net-worth chart over a household worked by hand:
//   bank (rials): 100,000,000 opening on 1403/01/01;
//   1403/05/02 bank -> dollars: 30,000,000 rials for 50 dollars (600,000 each);
//   1403/05/03 bank -> gold: 20,000,000 rials for 0.5 gram (40,000,000 a gram);
//   the dollar's price rises to 620,000 on 1403/05/10.
// On 1403/05/15: bank 50,000,000; dollars 50 x 620,000 = 31,000,000 (cost 30,000,000, gain
// 1,000,000); gold 0.5 x 40,000,000 = 20,000,000 (gain 0); total 101,000,000 rials, which is
// 101,000,000 / 620,000 = 162.90 dollars.
class TestNetWorthWindows : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this once, before the first init().
    void initTestCase() { ReferenceGuiFixture::setUpApplication(); }
    void init();
    void cleanup();

    void worthInRialsWithGains();
    void worthInDollars();
    void missingPriceIsNamedAndLeavesNoTotal();
    void chartMarksTheMonthWithAMissingPrice();
    void overviewShowsEachAccountInItsUnitAndInRials();
    void accountChartCountsInTheAccountsUnit();
    void groupReportAndBudgetSayTheyUsedPrices();

private:
    QString addAccount(const QString &name, qint64 unit);
    void transfer(const QString &date, const QString &to, double rials, double received);
    void giveACoin();

    std::unique_ptr<ReferenceGuiFixture> m_fixture;
    qint64 m_dollar = -1;
    qint64 m_gram = -1;
    QString m_bank;
    QString m_dollars;
    QString m_gold;
    // Filled by giveACoin() alone, and init() does not reset it, so a test that gives no coin must
    // not read it.
    QString m_coins;
};

// Opens an account with a zero opening balance and then sets its unit. The unit must already be in
// the store, because its id is passed in.
QString TestNetWorthWindows::addAccount(const QString &name, qint64 unit)
{
    const QString id = Accounts::insertAccount(m_fixture->db, {name, {}, 1, 0, false});
    AccountUnit::setAccountUnit(m_fixture->db, id, unit);
    return id;
}

// Records a purchase paid from the bank: rials is what leaves the bank, received is what arrives,
// counted in the unit of the receiving account. Their quotient is the price paid, as in 30,000,000
// / 50 = 600,000 a dollar. m_bank must be set before the first call.
void TestNetWorthWindows::transfer(const QString &date, const QString &to, double rials, double received)
{
    TransactionInput input;
    input.type = TransactionType::Transfer;
    input.date = date;
    input.amount = rials;
    input.receivedAmount = received;
    input.payerId = m_bank;
    input.receiverId = to;
    TransactionStore::insert(m_fixture->db, input);
}

void TestNetWorthWindows::init()
{
    m_fixture = std::make_unique<ReferenceGuiFixture>();
    // The report opens on this day and values balances with the prices in force on it. Moving it
    // before 1403/05/10 would bring back the dollar price of 600,000 and change most of the
    // expected figures.
    Clock::setFixedNow(QDateTime(QDate(2024, 8, 5), QTime(12, 0))); // 1403/05/15
    Database &db = m_fixture->db;
    m_dollar = UnitStore::add(db, u"دلار"_s, u"$"_s, 2);
    m_gram = UnitStore::add(db, u"گرم طلا"_s, u"گرم"_s, 3);
    UnitPrices::set(db, m_dollar, u"1403/05/01"_s, 600000);
    // A second dollar price after the purchase is what creates a gain. The gram keeps one price,
    // so gold shows the case of no gain.
    UnitPrices::set(db, m_dollar, u"1403/05/10"_s, 620000);
    UnitPrices::set(db, m_gram, u"1403/05/01"_s, 40000000);
    // The opening is dated before the months the tests look at, so the bank already holds its
    // 100,000,000 in Tir, ahead of both transfers.
    m_bank = Accounts::insertAccount(db, {u"بانک"_s, {}, 2, 100000000, false}, u"1403/01/01"_s);
    m_dollars = addAccount(u"صندوق دلار"_s, m_dollar);
    m_gold = addAccount(u"طلا"_s, m_gram);
    transfer(u"1403/05/02"_s, m_dollars, 30000000, 50);
    transfer(u"1403/05/03"_s, m_gold, 20000000, 0.5);
}

void TestNetWorthWindows::cleanup()
{
    // The fixture is destroyed while the clock is still fixed; only then is the clock released.
    m_fixture.reset();
    Clock::setFixedNow({});
}

// A coin given on 1403/05/04, a unit that has no price at all.
void TestNetWorthWindows::giveACoin()
{
    // The unit has no decimals, which is why the balance later reads as a plain 1. No price is set
    // for it here, and the tests using it depend on that.
    const qint64 coin = UnitStore::add(m_fixture->db, u"سکه امامی"_s, u"سکه"_s, 0);
    m_coins = addAccount(u"سکه‌ها"_s, coin);
    TransactionInput gift;
    gift.type = TransactionType::Receipt;
    gift.date = u"1403/05/04"_s;
    // A receipt has no paying account here, so the amount counts in the receiver's unit: one coin,
    // not one rial.
    gift.amount = 1;
    gift.receiverId = m_coins;
    TransactionStore::insert(m_fixture->db, gift);
}

void TestNetWorthWindows::worthInRialsWithGains()
{
    NetWorthReportWindow window(m_fixture->context);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), u"دارایی خالص"_s);
    // It opens on today, in rials.
    QCOMPARE(window.dateEdit()->text().value_or(QString()), u"1403/05/15"_s);
    RowView &view = *window.view();
    QCOMPARE(view.rowCount(), 3);
    // The rial account has an empty gain cell, while gold below has a gain of 0: the first has no
    // gain to count, the second was counted and came to nothing.
    QCOMPARE(rowOf(view, m_bank),
             (QStringList{u"بانک"_s, u"ریال"_s, u"50,000,000 ریال"_s, u"50,000,000 ریال"_s, QString()}));
    QCOMPARE(rowOf(view, m_dollars),
             (QStringList{u"صندوق دلار"_s, u"دلار"_s, u"50.00 $"_s, u"31,000,000 ریال"_s, u"1,000,000"_s}));
    QCOMPARE(rowOf(view, m_gold),
             (QStringList{u"طلا"_s, u"گرم طلا"_s, u"0.500 گرم"_s, u"20,000,000 ریال"_s, u"0"_s}));
    QCOMPARE(window.totalText(), u"جمع دارایی خالص: 101,000,000 ریال"_s);
    QCOMPARE(window.missingText(), QString());

    // Before the dollar's rise: 50 x 600,000 = 30,000,000, what it cost.
    window.dateEdit()->setText(u"1403/05/05"_s);
    window.actionRun()->trigger();
    QCOMPARE(rowOf(view, m_dollars).value(4), u"0"_s);
    // Bank and gold keep their values on the earlier date: 50,000,000 + 30,000,000 + 20,000,000.
    QCOMPARE(window.totalText(), u"جمع دارایی خالص: 100,000,000 ریال"_s);
}

void TestNetWorthWindows::worthInDollars()
{
    NetWorthReportWindow window(m_fixture->context);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // No run is triggered after this call, so the test also expects the change of unit to refresh
    // the grid by itself.
    window.setInUnit(m_dollar);
    RowView &view = *window.view();
    // 50,000,000 / 620,000 = 80.645...; the dollars are worth themselves; 20,000,000 / 620,000 =
    // 32.258...
    QCOMPARE(rowOf(view, m_bank).value(3), u"80.65 $"_s);
    QCOMPARE(rowOf(view, m_dollars).value(3), u"50.00 $"_s);
    QCOMPARE(rowOf(view, m_gold).value(3), u"32.26 $"_s);
    // The total comes from unrounded values. Adding the three rounded cells would give 80.65 +
    // 50.00 + 32.26 = 162.91, one cent too many.
    QCOMPARE(window.totalText(), u"جمع دارایی خالص: 162.90 $"_s);
}

void TestNetWorthWindows::missingPriceIsNamedAndLeavesNoTotal()
{
    // The coin has to exist before the window is shown, since this test reads the first figures
    // without running the report again.
    giveACoin();
    NetWorthReportWindow window(m_fixture->context);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    RowView &view = *window.view();
    QCOMPARE(rowOf(view, m_coins),
             (QStringList{u"سکه‌ها"_s, u"سکه امامی"_s, u"1 سکه"_s, u"؟"_s, QString()}));
    // The other accounts keep their values.
    QCOMPARE(rowOf(view, m_gold).value(3), u"20,000,000 ریال"_s);
    // One missing price makes the whole total unknown; a partial sum is not shown as if it were
    // complete. The overview panel differs: it gives the partial sum and says what was left out.
    QCOMPARE(window.totalText(), u"جمع دارایی خالص: نامعلوم (نرخ بعضی واحدها در دست نیست)"_s);
    QCOMPARE(window.missingText(), u"نرخ در دست نیست: «سکه امامی» در 1403/05/15"_s);
}

void TestNetWorthWindows::chartMarksTheMonthWithAMissingPrice()
{
    giveACoin();
    NetWorthChartWindow window(m_fixture->context);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.dateRange()->setRange({u"1403/04/01"_s, u"1403/05/31"_s});

    // Tir: the bank's 100,000,000 alone. Mordad: 101,000,000 without the coin, which has no price.
    window.actionRun()->trigger();
    // The last cell is 0 for the month with all its prices and 1 for the month that lacks one. The
    // coin arrived on 1403/05/04, so Tir is not affected by it. Values are plain digits without
    // separators.
    QCOMPARE(window.table().rows, (QList<QStringList>{{u"1403"_s, u"4"_s, u"100000000"_s, u"0"_s},
                                                      {u"1403"_s, u"5"_s, u"101000000"_s, u"1"_s}}));
    // value(0) gives null when the chart has no series, so the check below fails cleanly instead
    // of reading past an empty list.
    const auto *series = qobject_cast<QBarSeries *>(window.chartView()->chart()->series().value(0));
    QVERIFY(series);
    // The first month stands at the right: Mordad is bar 0.
    const QBarSet *bars = series->barSets().value(0);
    // Selection is how the chart marks a month with a missing price. Bars run opposite to the
    // table rows: bar 0 is table row 1.
    QVERIFY(bars->isBarSelected(0));
    QVERIFY(!bars->isBarSelected(1));
    // Under the chart: the accounts of other units counted at prices, and the marked month.
    const auto *note = window.findChild<QLabel *>(u"lblPricesNote"_s);
    QVERIFY(note->isVisible());
    QCOMPARE(
        note->text(),
        u"دارایی هر ماه به نرخ روز پایان همان ماه به «ریال» حساب شد. در ماه‌های "
        "علامت‌خورده نرخ واحدی نبود و دارایی آن ماه ناقص است."_s);

    // Counted in gold: 100,000,000 rials have no gram price in Tir (the first is of Mordad); in
    // Mordad 101,000,000 / 40,000,000 = 2.525 grams.
    window.setInUnit(m_gram);
    window.actionRun()->trigger();
    QCOMPARE(window.table().rows.value(1), (QStringList{u"1403"_s, u"5"_s, u"2.525"_s, u"1"_s}));
    // A month that cannot be converted has an empty value, not a zero, which would read as a
    // household owning nothing.
    QCOMPARE(window.table().rows.value(0).value(2), QString());
}

void TestNetWorthWindows::overviewShowsEachAccountInItsUnitAndInRials()
{
    giveACoin();
    // Instalments of rials due from the dollars (6,200,000 / 620,000 = 10 dollars, leaving 40) and
    // from the coins, which have no price.
    m_fixture->db.exec(u"Insert Into Loans (LoanId, Title, AccID) Values (1, 'ارزی', ?), (2, 'طلا', ?)"_s,
                       {m_dollars, m_coins});
    // Both due dates fall after the fixed today of 1403/05/15, so the instalments are still to
    // come. The dollar loan is due a day earlier, which makes it the first item in the list
    // checked below.
    m_fixture->db.exec(u"Insert Into LoanTerms (LoanId, TermNo, DueDate, TermValue) Values "
                       "(1, 1, '1403/05/20', 6200000), (2, 1, '1403/05/21', 1000000)"_s);
    OverviewPanel panel(m_fixture->context);
    panel.QWidget::show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    panel.refresh();
    auto *tree = panel.findChild<QTreeWidget *>(u"OverviewAccounts"_s);
    QVERIFY(tree);
    QVERIFY(!tree->isColumnHidden(2));
    QHash<QString, QStringList> rows;
    // Accounts are children of group items. Collecting them by name keeps the checks independent
    // of grouping and order, but needs distinct names, since a repeated one would replace the
    // earlier entry.
    for (int group = 0; group < tree->topLevelItemCount(); ++group) {
        for (int child = 0; child < tree->topLevelItem(group)->childCount(); ++child) {
            const QTreeWidgetItem *item = tree->topLevelItem(group)->child(child);
            rows.insert(item->text(0), {item->text(1), item->text(2)});
        }
    }
    QCOMPARE(rows.value(u"بانک"_s), (QStringList{u"50,000,000"_s, u"50,000,000"_s}));
    QCOMPARE(rows.value(u"صندوق دلار"_s), (QStringList{u"50.00 $"_s, u"31,000,000"_s}));
    QCOMPARE(rows.value(u"طلا"_s), (QStringList{u"0.500 گرم"_s, u"20,000,000"_s}));
    QCOMPARE(rows.value(u"سکه‌ها"_s), (QStringList{u"1 سکه"_s, u"؟"_s}));
    auto *coming = panel.findChild<QTreeWidget *>(u"OverviewComing"_s);
    QVERIFY(coming);
    QCOMPARE(coming->topLevelItemCount(), 2);
    QCOMPARE(coming->topLevelItem(0)->text(2), u"6,200,000"_s);
    // The instalment itself stays in rials, while the next column gives what the account will have
    // left in its own unit.
    QCOMPARE(coming->topLevelItem(0)->text(3), u"40.00 $"_s);
    QCOMPARE(coming->topLevelItem(1)->text(3), u"؟"_s);
    QVERIFY2(coming->topLevelItem(1)->toolTip(3).contains(u"نرخ «سکه امامی»"_s),
             qPrintable(coming->topLevelItem(1)->toolTip(3)));
    // The coin without a price is left out of the net, and the label says so.
    QCOMPARE(
        panel.findChild<QLabel *>(u"OverviewNet"_s)->text(),
        u"خالص دارایی خانواده: 101,000,000 ریال (بدون حساب‌هایی که نرخ واحدشان در دست نیست)"_s);
}

void TestNetWorthWindows::accountChartCountsInTheAccountsUnit()
{
    AccountChartWindow window(m_fixture->context);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.setAccount(m_gold, u"طلا"_s);
    window.dateRange()->setRange({u"1403/05/01"_s, u"1403/05/31"_s});
    window.actionRun()->trigger();
    // The half gram received, not 20,000,000 rials; the balance axis with the gram's decimals.
    QCOMPARE(window.table().rows.value(0).mid(2), (QStringList{u"0"_s, u"0.5"_s, u"0.5"_s}));
    const auto axes = window.chartView()->chart()->axes(Qt::Vertical);
    // The count is checked first because first() must not be called on an empty list.
    QCOMPARE(axes.size(), 1);
    QCOMPARE(qobject_cast<QValueAxis *>(axes.first())->labelFormat(), u"%.3f"_s);
}

void TestNetWorthWindows::groupReportAndBudgetSayTheyUsedPrices()
{
    Database &db = m_fixture->db;
    const QString travel = Groups::insertGroup(db, Groups::ExpenseType, u"سفر"_s, Groups::RootParent);
    // 10 dollars spent abroad on 1403/05/12, at 620,000: 6,200,000 rials.
    TransactionInput spent;
    // The type is left at the default of TransactionInput, and the expense report below is
    // expected to count the result.
    spent.date = u"1403/05/12"_s;
    // The amount is in the paying account's unit, dollars. The date lies after the price rise, so
    // a valuation at the older price would show 6,000,000 instead of 6,200,000.
    spent.amount = 10;
    spent.payerId = m_dollars;
    spent.groupCode = travel;
    TransactionStore::insert(db, spent);

    const PreparedReport report =
        prepareReport(db, {ReportKind::ExpenseGroups, QString(), u"1403/05/01"_s, u"1403/05/31"_s}, {});
    QCOMPARE(report.definition.groups.value(0).rows.value(0).value(4), u"6,200,000"_s);
    // The expected text comes from the same function with the same arguments as for the budget
    // window below, so the two notes must agree, and rewording the note does not break this test.
    QCOMPARE(report.definition.header.subtitleLines.value(1), RialAmount::note(1, 0));

    BudgetWindow budget(m_fixture->context);
    budget.setBudgetYear(QString(), u"1403"_s);
    budget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&budget));
    auto *note = budget.findChild<QLabel *>(u"lblPricesNote"_s);
    QVERIFY(note);
    QVERIFY(note->isVisible());
    QCOMPARE(note->text(), RialAmount::note(1, 0));
}

// The moc include after this is needed because the Q_OBJECT class is declared in a source file,
// not a header.
QTEST_MAIN(TestNetWorthWindows)
#include "tst_networthwindows.moc"
