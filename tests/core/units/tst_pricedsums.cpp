// The budget's spending and the group reports add rows of accounts in different units in rials:
// each amount of another unit at its unit's price on the row's date, the rial side's own amount
// where a row has one, and a line saying how many rows were priced or left out.
#include "TestEnv.h"
#include "core/budget/BudgetSheet.h"
#include "core/charts/ChartPricesNote.h"
#include "core/charts/GroupSeries.h"
#include "core/charts/IncomeExpenseSeries.h"
#include "core/reports/AccountBalancesReport.h"
#include "core/reports/GroupReport.h"
#include "core/transactions/TransactionStore.h"
#include "core/units/AccountUnit.h"
#include "core/units/RialAmount.h"
#include "core/units/UnitPrices.h"
#include "core/units/UnitStore.h"
#include "core/worth/NetWorth.h"
#include "db/Database.h"
#include "reports/ReportDefinitions.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestPricedSums : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void allRialsNeedNoNote();
    void budgetCountsUnitsAtTheirPrice();
    void groupReportsCountUnitsAtTheirPrice();
    void accountBalancesInEachUnitTotalledInRials();
    void chartsCountUnitsAtTheirPrice();
    void chartsSayWhenTheyUsedPrices();

private:
    void add(TransactionType type, const QString &date, double amount, const QString &payer,
             const QString &receiver, int group, std::optional<double> received = std::nullopt);
    // Accounts 1 bank and 2 shop in rials, 3 cash in dollars (500,000 rials from 1403/01/01,
    // 600,000 from 1403/06/01), 4 coins (no price); expense group 10, income group 20.
    //   1403/02/01  bank pays 1,000,000 (group 10)                      1,000,000
    //   1403/03/01  cash pays 10 dollars (group 10)        x 500,000 =  5,000,000, priced
    //   1403/07/01  cash pays 2.5 dollars (group 10)       x 600,000 =  1,500,000, priced
    //   1403/08/01  cash pays the shop 100 dollars, which gets 55,000,000 rials (group 10): the
    //               rial side's own amount                            55,000,000
    //   1403/04/01  a coin received as a gift (group 20): no price, left out
    void buildHousehold();

    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<Database> m_db;
};

void TestPricedSums::init()
{
    m_env = std::make_unique<TestEnv>();
    m_db = std::make_unique<Database>();
    m_env->openDatabase(*m_db);
    const QString payee = uR"(INSERT INTO Payees (PayeeID, Name, "Desc", AccType) VALUES (?, ?, NULL, ?))"_s;
    m_db->exec(payee, {1, u"بانک"_s, u"2"_s});
    m_db->exec(payee, {2, u"فروشگاه"_s, u"0"_s});
    m_db->exec(payee, {3, u"دلار نقد"_s, u"1"_s});
    m_db->exec(payee, {4, u"سکه‌ها"_s, u"1"_s});
    const QString group =
        uR"(INSERT INTO "Groups" (GrpCode, GrpTitle, GrpType, Parent) VALUES (?, ?, ?, 0))"_s;
    m_db->exec(group, {10, u"سفر"_s, u"0"_s});
    m_db->exec(group, {20, u"هدیه"_s, u"1"_s});
}

void TestPricedSums::cleanup()
{
    m_db.reset();
    m_env.reset();
}

void TestPricedSums::add(TransactionType type, const QString &date, double amount, const QString &payer,
                         const QString &receiver, int group, std::optional<double> received)
{
    TransactionInput input;
    input.type = type;
    input.date = date;
    input.amount = amount;
    input.payerId = payer;
    input.receiverId = receiver;
    input.groupCode = QString::number(group);
    input.receivedAmount = received;
    TransactionStore::insert(*m_db, input);
}

void TestPricedSums::buildHousehold()
{
    const qint64 dollar = UnitStore::add(*m_db, u"دلار"_s, u"$"_s, 2);
    const qint64 coin = UnitStore::add(*m_db, u"سکه"_s, u"سکه"_s, 0);
    UnitPrices::set(*m_db, dollar, u"1403/01/01"_s, 500000);
    UnitPrices::set(*m_db, dollar, u"1403/06/01"_s, 600000);
    AccountUnit::setAccountUnit(*m_db, u"3"_s, dollar);
    AccountUnit::setAccountUnit(*m_db, u"4"_s, coin);
    using T = TransactionType;
    add(T::Payment, u"1403/02/01"_s, 1000000, u"1"_s, {}, 10);
    add(T::Payment, u"1403/03/01"_s, 10, u"3"_s, {}, 10);
    add(T::Payment, u"1403/07/01"_s, 2.5, u"3"_s, {}, 10);
    add(T::Payment, u"1403/08/01"_s, 100, u"3"_s, u"2"_s, 10, 55000000);
    add(T::Receipt, u"1403/04/01"_s, 1, {}, u"4"_s, 20);
}

void TestPricedSums::allRialsNeedNoNote()
{
    add(TransactionType::Payment, u"1403/02/01"_s, 1000000, u"1"_s, {}, 10);
    QVERIFY(!RialAmount::anyAccountInAUnit(*m_db));
    QCOMPARE(BudgetSheet::usedAmounts(*m_db, u"1403"_s).value(u"10"_s), 1000000.0);
    QCOMPARE(BudgetSheet::pricesNote(*m_db, u"1403"_s), QString());
    QCOMPARE(
        GroupReport::load(*m_db, GroupReport::Kind::Expense, {}, u"1403/01/01"_s, u"1403/12/29"_s).pricesNote,
        QString());
    QCOMPARE(ChartSeries::incomeExpenseNote(*m_db, 1403), QString());
    QCOMPARE(ChartSeries::groupSumsNote(*m_db, ChartKind::Expense, u"1403/01/01"_s, u"1403/12/29"_s),
             QString());
    QCOMPARE(NetWorth::pricesNote(*m_db, NetWorth::byMonth(*m_db, u"1403/01/01"_s, u"1403/12/29"_s),
                                  RialUnitId, u"ریال"_s),
             QString());
}

void TestPricedSums::budgetCountsUnitsAtTheirPrice()
{
    buildHousehold();
    const QHash<QString, double> used = BudgetSheet::usedAmounts(*m_db, u"1403"_s);
    QCOMPARE(used.value(u"10"_s), 1000000.0 + 5000000.0 + 1500000.0 + 55000000.0);
    QCOMPARE(used.value(u"20"_s), 0.0);
    QCOMPARE(BudgetSheet::pricesNote(*m_db, u"1403"_s), RialAmount::note(2, 1));
    QVERIFY(RialAmount::note(2, 1).contains(u"2 تراکنش"_s));
    QVERIFY(RialAmount::note(2, 1).contains(u"1 تراکنش"_s));
    QCOMPARE(BudgetSheet::pricesNote(*m_db, u"1404"_s), QString());
}

void TestPricedSums::groupReportsCountUnitsAtTheirPrice()
{
    buildHousehold();
    const GroupReport::Result expense =
        GroupReport::load(*m_db, GroupReport::Kind::Expense, {}, u"1403/01/01"_s, u"1403/12/29"_s);
    QCOMPARE(expense.sections.size(), 1);
    QList<double> amounts;
    for (const GroupReport::Row &row : expense.sections.first().rows)
        amounts << row.amount;
    QCOMPARE(amounts, (QList<double>{1000000, 5000000, 1500000, 55000000}));
    QCOMPARE(expense.total, 62500000.0);
    QCOMPARE(expense.pricesNote, RialAmount::note(2, 0));

    const GroupReport::Result income =
        GroupReport::load(*m_db, GroupReport::Kind::Income, {}, u"1403/01/01"_s, u"1403/12/29"_s);
    QCOMPARE(income.total, 0.0);
    QCOMPARE(income.pricesNote, RialAmount::note(0, 1));
    // Once the coin has a price on the day, it counts.
    UnitPrices::set(*m_db, UnitStore::idOfAccount(*m_db, u"4"_s), u"1403/04/01"_s, 300000000);
    const GroupReport::Result priced =
        GroupReport::load(*m_db, GroupReport::Kind::Income, u"20"_s, u"1403/01/01"_s, u"1403/12/29"_s);
    QCOMPARE(priced.total, 300000000.0);
    QCOMPARE(priced.pricesNote, RialAmount::note(1, 0));
}

// Each account's paid and received in its own unit; the totals in rials at the prices of the
// period's last day, unknown while a unit in it has no price then.
void TestPricedSums::accountBalancesInEachUnitTotalledInRials()
{
    buildHousehold();
    const AccountBalancesReport::Result year =
        AccountBalancesReport::load(*m_db, u"1403/01/01"_s, u"1403/12/29"_s);
    struct Expected
    {
        QString name;
        QString symbol;
        double paid, received;
    };
    const QList<Expected> expected{{u"بانک"_s, u"ریال"_s, 1000000, 0},
                                   {u"دلار نقد"_s, u"$"_s, 10 + 2.5 + 100, 0},
                                   {u"سکه‌ها"_s, u"سکه"_s, 0, 1},
                                   {u"فروشگاه"_s, u"ریال"_s, 0, 55000000}};
    QCOMPARE(year.rows.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        QCOMPARE(year.rows.at(i).name, expected.at(i).name);
        QCOMPARE(year.rows.at(i).unit.symbol, expected.at(i).symbol);
        QCOMPARE(year.rows.at(i).dbSum, expected.at(i).paid);
        QCOMPARE(year.rows.at(i).crSum, expected.at(i).received);
        QCOMPARE(year.rows.at(i).remain, expected.at(i).received - expected.at(i).paid);
    }
    // The coin has no price by 1403/12/29.
    QCOMPARE(year.dbTotal, std::nullopt);
    QCOMPARE(year.crTotal, std::nullopt);
    QVERIFY2(year.pricesNote.contains(u"«سکه»"_s) && year.pricesNote.contains(u"1403/12/29"_s),
             qPrintable(year.pricesNote));
    const ReportDefinitions::PrintStamp stamp{u"خانه"_s, u"1403/12/29"_s, u"10:00:00"_s};
    const ReportDefinition unknown = ReportDefinitions::accountBalances(stamp, year);
    QCOMPARE(unknown.summary.at(1).text, AccountBalancesReport::UnknownTotal);
    QCOMPARE(unknown.summary.at(2).text, AccountBalancesReport::UnknownTotal);
    QVERIFY(unknown.groups.first().rows.at(1).at(2).endsWith(u" $"_s));

    UnitPrices::set(*m_db, UnitStore::idOfAccount(*m_db, u"4"_s), u"1403/04/01"_s, 300000000);
    // Paid: 1,000,000 rials + 112.5 dollars x 600,000; received: 55,000,000 rials + 1 coin x
    // 300,000,000.
    const AccountBalancesReport::Result priced =
        AccountBalancesReport::load(*m_db, u"1403/01/01"_s, u"1403/12/29"_s);
    QCOMPARE(priced.dbTotal, std::optional<double>(68500000));
    QCOMPARE(priced.crTotal, std::optional<double>(355000000));
    QVERIFY2(priced.pricesNote.contains(u"1403/12/29"_s), qPrintable(priced.pricesNote));
    // To 1403/05/31 the dollar is at 500,000: 1,000,000 + 10 x 500,000 paid, the coin received.
    const AccountBalancesReport::Result spring =
        AccountBalancesReport::load(*m_db, u"1403/01/01"_s, u"1403/05/31"_s);
    QCOMPARE(spring.dbTotal, std::optional<double>(6000000));
    QCOMPARE(spring.crTotal, std::optional<double>(300000000));
    // Rials alone need no note and total as they always did.
    const AccountBalancesReport::Result rials =
        AccountBalancesReport::load(*m_db, u"1403/02/01"_s, u"1403/02/01"_s);
    QCOMPARE(rials.dbTotal, std::optional<double>(1000000));
    QCOMPARE(rials.pricesNote, QString());
}

// The charts of income and expense by month and of the groups add the same rials as the group
// report: 10 dollars at 500,000 in Khordad, 2.5 at 600,000 in Mehr, the shop's own 55,000,000 in
// Aban; the coin without a price adds nothing.
void TestPricedSums::chartsCountUnitsAtTheirPrice()
{
    buildHousehold();
    QList<double> expense;
    QList<double> income;
    for (const IncomeExpenseMonth &month : ChartSeries::incomeExpenseByMonth(*m_db, 1403)) {
        expense << month.expense;
        income << month.income;
    }
    QCOMPARE(expense, (QList<double>{0, 1000000, 5000000, 0, 0, 0, 1500000, 55000000, 0, 0, 0, 0}));
    QCOMPARE(income, QList<double>(12, 0));
    const QList<GroupSum> groups =
        ChartSeries::groupSums(*m_db, ChartKind::Expense, u"1403/01/01"_s, u"1403/12/29"_s);
    QCOMPARE(groups.size(), 1);
    QCOMPARE(groups.first().transAmount, 62500000.0);
}

// The notes count the rows each chart sums: the two dollar payments priced and the coin's receipt
// without a price, the expense groups only the former, the income groups only the latter. The
// coin has no price from Tir on, so those months of net worth leave it out.
void TestPricedSums::chartsSayWhenTheyUsedPrices()
{
    buildHousehold();
    QCOMPARE(ChartSeries::incomeExpenseNote(*m_db, 1403), RialAmount::note(2, 1));
    QCOMPARE(ChartSeries::incomeExpenseNote(*m_db, 1404), QString());
    QCOMPARE(ChartSeries::groupSumsNote(*m_db, ChartKind::Expense, u"1403/01/01"_s, u"1403/12/29"_s),
             RialAmount::note(2, 0));
    QCOMPARE(ChartSeries::groupSumsNote(*m_db, ChartKind::Income, u"1403/01/01"_s, u"1403/12/29"_s),
             RialAmount::note(0, 1));
    QCOMPARE(ChartSeries::groupSumsNote(*m_db, ChartKind::Income, u"1403/05/01"_s, u"1403/12/29"_s),
             QString());

    const QString atPrices = u"دارایی هر ماه به نرخ روز پایان همان ماه به «ریال» حساب شد."_s;
    const QList<NetWorth::WorthMonth> spring = NetWorth::byMonth(*m_db, u"1403/01/01"_s, u"1403/03/31"_s);
    QCOMPARE(NetWorth::pricesNote(*m_db, spring, RialUnitId, u"ریال"_s), atPrices);
    const QList<NetWorth::WorthMonth> year = NetWorth::byMonth(*m_db, u"1403/01/01"_s, u"1403/12/29"_s);
    QCOMPARE(
        NetWorth::pricesNote(*m_db, year, RialUnitId, u"ریال"_s),
        atPrices +
            u" در ماه‌های علامت‌خورده نرخ واحدی نبود و دارایی آن ماه ناقص است."_s);
}

QTEST_GUILESS_MAIN(TestPricedSums)
#include "tst_pricedsums.moc"
