#include "TestEnv.h"
#include "core/overview/Overview.h"
#include "core/reference/Accounts.h"
#include "core/transactions/TransactionStore.h"
#include "core/units/AccountUnit.h"
#include "core/units/UnitPrices.h"
#include "core/units/UnitStore.h"
#include "core/worth/NetWorth.h"
#include "db/Database.h"

#include <QTest>

#include <cmath>
#include <memory>

// Net worth against sums worked by hand over a small household with gaps in its prices:
//   units:  dollar (2 decimals): 500,000 from 1403/01/01, 600,000 from 1403/03/01;
//           gram of gold (3):   40,000,000 from 1403/02/01, 45,000,000 from 1403/04/01;
//           coin (0):           300,000,000 from 1403/04/01, nothing before.
//   accounts: bank (rials), cash (dollars), gold (grams), coins.
//   rows:   1403/01/01  receipt   2,000,000,000 rials into the bank
//           1403/01/10  transfer  bank 500,000,000 rials -> cash 1,000 dollars
//           1403/02/05  transfer  bank 800,000,000 rials -> gold 20 grams
//           1403/03/10  transfer  gold 5 grams -> bank 210,000,000 rials
//           1403/03/15  payment   100 dollars from the cash
//           1403/03/20  receipt   2 coins (a gift)
//           1403/04/10  receipt   2.5 grams of gold (a gift)
class TestNetWorth : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void worthOnADate_data();
    void worthOnADate();
    void netWorthInGramsByMonth();
    void gainAtAverageCost();
    void overviewCountsInRials();

private:
    void add(TransactionType type, const char *date, double amount, const QString &payer,
             const QString &receiver, std::optional<double> received = std::nullopt);

    TestEnv m_env;
    Database m_db;
    qint64 m_dollar = 0;
    qint64 m_gram = 0;
    qint64 m_coin = 0;
    QString m_bank;
    QString m_cash;
    QString m_gold;
    QString m_coins;
};

namespace {

bool near(std::optional<double> a, double b)
{
    return a && std::fabs(*a - b) < 1e-6 * std::max(1.0, std::fabs(b));
}

} // namespace

void TestNetWorth::add(TransactionType type, const char *date, double amount, const QString &payer,
                       const QString &receiver, std::optional<double> received)
{
    TransactionInput input;
    input.type = type;
    input.date = QString::fromLatin1(date);
    input.amount = amount;
    input.payerId = payer;
    input.receiverId = receiver;
    input.receivedAmount = received;
    TransactionStore::insert(m_db, input);
}

void TestNetWorth::initTestCase()
{
    m_env.openDatabase(m_db);
    m_dollar = UnitStore::add(m_db, QStringLiteral("دلار"), QStringLiteral("$"), 2);
    m_gram = UnitStore::add(m_db, QStringLiteral("گرم طلا"), QStringLiteral("گرم"), 3);
    m_coin = UnitStore::add(m_db, QStringLiteral("سکه"), QStringLiteral("سکه"), 0);
    UnitPrices::set(m_db, m_dollar, QStringLiteral("1403/01/01"), 500000);
    UnitPrices::set(m_db, m_dollar, QStringLiteral("1403/03/01"), 600000);
    UnitPrices::set(m_db, m_gram, QStringLiteral("1403/02/01"), 40000000);
    UnitPrices::set(m_db, m_gram, QStringLiteral("1403/04/01"), 45000000);
    UnitPrices::set(m_db, m_coin, QStringLiteral("1403/04/01"), 300000000);
    const auto account = [this](const QString &name, qint64 unit) {
        Accounts::AccountInput input;
        input.name = name;
        const QString id = Accounts::insertAccount(m_db, input);
        AccountUnit::setAccountUnit(m_db, id, unit);
        return id;
    };
    m_bank = account(QStringLiteral("بانک"), RialUnitId);
    m_cash = account(QStringLiteral("دلار نقد"), m_dollar);
    m_gold = account(QStringLiteral("طلا"), m_gram);
    m_coins = account(QStringLiteral("سکه‌ها"), m_coin);
    using T = TransactionType;
    add(T::Receipt, "1403/01/01", 2000000000, {}, m_bank);
    add(T::Transfer, "1403/01/10", 500000000, m_bank, m_cash, 1000);
    add(T::Transfer, "1403/02/05", 800000000, m_bank, m_gold, 20);
    add(T::Transfer, "1403/03/10", 5, m_gold, m_bank, 210000000);
    add(T::Payment, "1403/03/15", 100, m_cash, {});
    add(T::Receipt, "1403/03/20", 2, {}, m_coins);
    add(T::Receipt, "1403/04/10", 2.5, {}, m_gold);
}

void TestNetWorth::worthOnADate_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<int>("in");               // 0 rials, 1 dollars, 2 grams
    QTest::addColumn<QList<double>>("values"); // bank, cash, gold, coins; NaN for none
    QTest::addColumn<double>("total");         // NaN for none
    QTest::addColumn<int>("missingUnit");      // -1 none, else as `in`, 3 coins
    const double none = std::nan("");
    // Bank 1,500,000,000; 1,000 dollars at 500,000; no gold yet, so no gram price is needed.
    QTest::newRow("rials, before gold")
        << QStringLiteral("1403/01/31") << 0 << QList<double>{1.5e9, 5e8, 0, 0} << 2e9 << -1;
    // Counting in grams before there is a gram price: only the gold itself (none) has a value.
    QTest::newRow("grams before their price")
        << QStringLiteral("1403/01/31") << 2 << QList<double>{none, none, 0, 0} << none << 2;
    // Bank 700,000,000, cash 500,000,000, gold 20 x 40,000,000.
    QTest::newRow("rials") << QStringLiteral("1403/02/10") << 0 << QList<double>{7e8, 5e8, 8e8, 0} << 2e9
                           << -1;
    // Divided by 40,000,000: 17.5 + 12.5 + 20.
    QTest::newRow("grams") << QStringLiteral("1403/02/10") << 2 << QList<double>{17.5, 12.5, 20, 0} << 50.0
                           << -1;
    // Divided by 500,000: 1,400 + 1,000 + 1,600.
    QTest::newRow("dollars") << QStringLiteral("1403/02/10") << 1 << QList<double>{1400, 1000, 1600, 0}
                             << 4000.0 << -1;
    // Bank 910,000,000; 900 dollars at 600,000; 15 grams at 40,000,000; two coins without a price.
    QTest::newRow("coins without a price")
        << QStringLiteral("1403/03/31") << 0 << QList<double>{9.1e8, 5.4e8, 6e8, none} << none << 3;
    // 17.5 grams at 45,000,000 and two coins at 300,000,000.
    QTest::newRow("every price") << QStringLiteral("1403/04/20") << 0
                                 << QList<double>{9.1e8, 5.4e8, 7.875e8, 6e8} << 9.1e8 + 5.4e8 + 7.875e8 + 6e8
                                 << -1;
}

void TestNetWorth::worthOnADate()
{
    QFETCH(QString, date);
    QFETCH(int, in);
    QFETCH(QList<double>, values);
    QFETCH(double, total);
    QFETCH(int, missingUnit);
    const qint64 units[] = {RialUnitId, m_dollar, m_gram, m_coin};
    const NetWorth::Worth worth = NetWorth::on(m_db, date, units[in]);
    const QStringList accounts{m_bank, m_cash, m_gold, m_coins};
    QCOMPARE(worth.rows.size(), 4);
    for (const NetWorth::WorthRow &row : worth.rows) {
        const double expected = values.at(accounts.indexOf(row.accountId));
        if (std::isnan(expected))
            QVERIFY2(!row.value, qPrintable(row.name));
        else
            QVERIFY2(near(row.value, expected), qPrintable(row.name));
    }
    if (std::isnan(total))
        QVERIFY(!worth.total);
    else
        QVERIFY2(near(worth.total, total), qPrintable(QString::number(worth.total.value_or(-1), 'f', 3)));
    if (missingUnit < 0) {
        QVERIFY(worth.missingPrices.isEmpty());
    } else {
        QCOMPARE(worth.missingPrices.size(), 1);
        QCOMPARE(worth.missingPrices.first(), (QPair<qint64, QString>(units[missingUnit], date)));
    }
    // The balances stay in each account's own unit.
    for (const NetWorth::WorthRow &row : worth.rows)
        if (row.accountId == m_cash && date == QStringLiteral("1403/03/31"))
            QCOMPARE(row.balance, 900.0);
}

void TestNetWorth::netWorthInGramsByMonth()
{
    const QList<NetWorth::WorthMonth> months =
        NetWorth::byMonth(m_db, QStringLiteral("1403/01/15"), QStringLiteral("1403/04/20"), m_gram);
    QCOMPARE(months.size(), 4);
    // Farvardin: no gram price by its end.
    QCOMPARE(months.at(0).month, 1);
    QVERIFY(!months.at(0).total);
    QVERIFY(months.at(0).priceMissing);
    // Ordibehesht, on 1403/02/31: 17.5 + 12.5 + 20.
    QVERIFY(near(months.at(1).total, 50));
    QVERIFY(!months.at(1).priceMissing);
    // Khordad, on 1403/03/31: 910,000,000 / 40,000,000 = 22.75, 900 x 600,000 / 40,000,000 = 13.5,
    // and 15 grams; the coins have no price and are left out.
    QVERIFY(near(months.at(2).total, 22.75 + 13.5 + 15));
    QVERIFY(months.at(2).priceMissing);
    // Tir, up to 1403/04/20 at 45,000,000 a gram: 910/45 + 540/45 + 17.5 + 600/45.
    QCOMPARE(months.at(3).year, 1403);
    QCOMPARE(months.at(3).month, 4);
    QVERIFY(near(months.at(3).total, (910.0 + 540.0 + 600.0) / 45.0 + 17.5));
    QVERIFY(!months.at(3).priceMissing);
    QVERIFY(NetWorth::byMonth(m_db, QStringLiteral("1403/05/01"), QStringLiteral("1403/04/01")).isEmpty());
}

void TestNetWorth::gainAtAverageCost()
{
    // Gold: 20 grams for 800,000,000; selling 5 takes a quarter of the cost (600,000,000 left);
    // the gift of 2.5 adds grams at no cost. 17.5 grams at 45,000,000 = 787,500,000.
    const NetWorth::UnitGain gold = NetWorth::gainOf(m_db, m_gold, QStringLiteral("1403/04/20"));
    QCOMPARE(gold.costRials, 600000000.0);
    QCOMPARE(gold.valueRials, 787500000.0);
    QCOMPARE(gold.gain(), 187500000.0);
    // Dollars: 1,000 for 500,000,000; 100 spent carry a tenth away; 900 at 600,000.
    const NetWorth::UnitGain cash = NetWorth::gainOf(m_db, m_cash, QStringLiteral("1403/04/20"));
    QCOMPARE(cash.costRials, 450000000.0);
    QCOMPARE(cash.valueRials, 540000000.0);
    // Before the sale, on the price of Ordibehesht.
    const NetWorth::UnitGain before = NetWorth::gainOf(m_db, m_gold, QStringLiteral("1403/03/01"));
    QCOMPARE(before.costRials, 800000000.0);
    QCOMPARE(before.valueRials, 800000000.0);
    // The gift of coins cost nothing, and has no price yet.
    const NetWorth::UnitGain coins = NetWorth::gainOf(m_db, m_coins, QStringLiteral("1403/03/31"));
    QCOMPARE(coins.costRials, 0.0);
    QVERIFY(coins.priceMissing);
    const NetWorth::UnitGain bank = NetWorth::gainOf(m_db, m_bank, QStringLiteral("1403/04/20"));
    QCOMPARE(bank.costRials, 910000000.0);
    QCOMPARE(bank.valueRials, 910000000.0);
}

// The overview keeps each balance in its unit and sums the values in rials.
void TestNetWorth::overviewCountsInRials()
{
    const OverviewStanding gap = Overview::standing(m_db, QStringLiteral("1403/03/31"));
    QVERIFY(gap.priceMissing);
    QCOMPARE(gap.net, 9.1e8 + 5.4e8 + 6e8);
    const OverviewStanding full = Overview::standing(m_db, QStringLiteral("1403/04/20"));
    QVERIFY(!full.priceMissing);
    QCOMPARE(full.net, 9.1e8 + 5.4e8 + 7.875e8 + 6e8);
    for (const OverviewAccount &account : full.accounts) {
        if (account.accountId == m_gold) {
            QCOMPARE(account.balance, 17.5);
            QCOMPARE(account.unit.id, m_gram);
            QCOMPARE(account.valueRials, std::optional<double>(7.875e8));
        }
    }
}

QTEST_GUILESS_MAIN(TestNetWorth)
#include "tst_networth.moc"
