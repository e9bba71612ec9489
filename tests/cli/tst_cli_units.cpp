// kelvaro-cli units, unit-add, account-unit, price-set, prices and worth over a small household
// worked by hand, their refusals, and the writers refused while the window is open.
#include "CliRun.h"
#include "TestEnv.h"
#include "cli/CliDatabase.h"
#include "core/DataFolder.h"
#include "core/InstanceLock.h"
#include "core/reference/Accounts.h"
#include "core/transactions/TransactionStore.h"
#include "core/units/AccountUnit.h"
#include "core/units/UnitPrices.h"
#include "core/units/UnitStore.h"
#include "db/Database.h"

#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// The tests tell three exit codes apart: 0 for success, 1 for a valid question with an empty
// answer, and 2 for a refusal or an answer that could not be completed.
class TestCliUnits : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void unitsAndPrices();
    // Qt Test pairs this with the slot of the same name without "_data" and runs that slot once
    // per row, with init() and cleanup() around each row. Every row therefore starts from a new
    // environment.
    void worthInRialsAndInUnits_data();
    void worthInRialsAndInUnits();
    void accountUnitOnlyBeforeTransactions();
    void writersRefusedWhileTheWindowIsOpen();
    void badUsage_data();
    void badUsage();

private:
    CliRun::Result cli(const QStringList &arguments) const
    {
        return CliRun::run(arguments, CliRun::environmentOf(*m_env));
    }
    // Bank (rials) and cash (dollars, unit 1): 2,000,000,000 rials into the bank on 1403/01/01,
    // 500,000,000 of them for 1,000 dollars on 01/10, 12.5 dollars spent on 02/01; the dollar is
    // 500,000 rials from 01/05; unit 2, grams of gold, has no price.
    void buildHousehold();

    // Must be set before cli() or buildHousehold() is called, as both dereference it.
    std::unique_ptr<TestEnv> m_env;
};

void TestCliUnits::init()
{
    m_env = std::make_unique<TestEnv>();
}

void TestCliUnits::cleanup()
{
    m_env.reset();
}

// The tests refer to the rows by number, so the order of the inserts matters: the dollar becomes
// unit 1 and gold unit 2, the bank account 1 and cash account 2. The connection closes on return,
// before the program is run.
void TestCliUnits::buildHousehold()
{
    Database db;
    m_env->openDatabase(db);
    const qint64 dollar = UnitStore::add(db, u"دلار"_s, u"$"_s, 2);
    UnitStore::add(db, u"گرم طلا"_s, u"گرم"_s, 3);
    UnitPrices::set(db, dollar, u"1403/01/05"_s, 500000);
    Accounts::AccountInput account;
    account.name = u"بانک"_s;
    const QString bank = Accounts::insertAccount(db, account);
    account.name = u"دلار نقد"_s;
    const QString cash = Accounts::insertAccount(db, account);
    // Has to come before the transactions, because an account that has any refuses a new unit.
    AccountUnit::setAccountUnit(db, cash, dollar);
    // The amount is in the unit of the paying account. The received amount is given only for the
    // transfer, where the two accounts have different units.
    const auto add = [&](TransactionType type, const QString &date, double amount, const QString &payer,
                         const QString &receiver, std::optional<double> received) {
        TransactionInput input;
        input.type = type;
        input.date = date;
        input.amount = amount;
        input.payerId = payer;
        input.receiverId = receiver;
        input.receivedAmount = received;
        TransactionStore::insert(db, input);
    };
    add(TransactionType::Receipt, u"1403/01/01"_s, 2000000000, {}, bank, {});
    // Leaves the bank 2,000,000,000 - 500,000,000 = 1,500,000,000 rials and gives cash 1,000
    // dollars, which is 500,000 rials for each.
    add(TransactionType::Transfer, u"1403/01/10"_s, 500000000, bank, cash, 1000);
    // The 12.5 is in dollars, the unit of cash: 1,000 - 12.5 = 987.5 remain.
    add(TransactionType::Payment, u"1403/02/01"_s, 12.5, cash, {}, {});
}

void TestCliUnits::unitsAndPrices()
{
    // On success the program prints the id of the new unit, here 1.
    CliRun::Result run = cli({u"unit-add"_s, u"دلار"_s, u"$"_s, u"2"_s});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, u"1\n"_s);
    // Another symbol does not help: the name alone must be unique.
    run = cli({u"unit-add"_s, u"دلار"_s, u"US$"_s, u"2"_s});
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.err.contains(UnitStore::DuplicateNameMessage));
    run = cli({u"unit-add"_s, u"بیت"_s, u"b"_s, u"7"_s});
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.err.contains(UnitStore::DecimalsMessage));
    // The number of decimals may be written in Persian digits. The id is 2, so the two refused
    // units before it used up no number.
    QCOMPARE(cli({u"unit-add"_s, u"سکه"_s, u"سکه"_s, u"۰"_s}).out, u"2\n"_s);
    run = cli({u"units"_s});
    QCOMPARE(run.exitCode, 0);
    // The fields are id, name, symbol and decimals. The rial is unit 0 and is listed without
    // having been added.
    QCOMPARE(run.out, u"0\tریال\tریال\t0\n1\tدلار\t$\t2\n2\tسکه\tسکه\t0\n"_s);

    QCOMPARE(cli({u"price-set"_s, u"1"_s, u"1403/01/01"_s, u"500000"_s}).exitCode, 0);
    // A date in Persian digits is accepted and comes back in Latin digits in the listing below. A
    // price may have a fraction.
    QCOMPARE(cli({u"price-set"_s, u"1"_s, u"۱۴۰۳/۰۳/۰۱"_s, u"600000.5"_s}).exitCode, 0);
    QCOMPARE(cli({u"price-set"_s, u"1"_s, u"1403/01/01"_s, u"510000"_s}).exitCode, 0); // replaces
    // Prices are stated in rials, so unit 0 itself cannot be given one.
    run = cli({u"price-set"_s, u"0"_s, u"1403/01/01"_s, u"5"_s});
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.err.contains(UnitPrices::RialPriceMessage));
    run = cli({u"price-set"_s, u"1"_s, u"1403/01/01"_s, u"0"_s});
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.err.contains(UnitPrices::PriceNotPositiveMessage));
    // There is no month 13.
    QCOMPARE(cli({u"price-set"_s, u"1"_s, u"1403/13/01"_s, u"5"_s}).exitCode, 2);

    run = cli({u"prices"_s, u"1"_s});
    QCOMPARE(run.exitCode, 0);
    // Oldest date first. 1403/01/01 appears once with 510000, as the second price for that day
    // took the place of 500000, and the refused price of 0 left it alone.
    QCOMPARE(run.out, u"1403/01/01\t510000\n1403/03/01\t600000.5\n"_s);
    QCOMPARE(cli({u"prices"_s, u"1"_s, u"1403/02/01"_s, u"1403/12/29"_s}).out, u"1403/03/01\t600000.5\n"_s);
    run = cli({u"prices"_s, u"1"_s, u"1404/01/01"_s, u"1404/12/29"_s});
    // The unit exists but has no price in that year, so the result is empty and not an error. The
    // unknown unit 9 below is an error and exits with 2.
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.out.isEmpty());
    QCOMPARE(cli({u"prices"_s, u"9"_s}).exitCode, 2);
}

// The expected lines hold account id, name, unit id, balance in the account's own unit and worth
// in the unit asked for, which is the rial unless --in names another. The last line is the total.
void TestCliUnits::worthInRialsAndInUnits_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    // No dollars yet and no dollar price: a zero balance needs none.
    QTest::newRow("before any dollar") << QStringList{u"worth"_s, u"1403/01/01"_s} << 0
                                       << u"1\tبانک\t0\t2000000000\t2000000000\n"
                                          "2\tدلار نقد\t1\t0\t0\ntotal\t2000000000\n"_s
                                       << QString();
    // 987.5 dollars at 500,000 = 493,750,000.
    QTest::newRow("rials") << QStringList{u"worth"_s, u"1403/02/10"_s} << 0
                           << u"1\tبانک\t0\t1500000000\t1500000000\n"
                              "2\tدلار نقد\t1\t987.5\t493750000\ntotal\t1993750000\n"_s
                           << QString();
    // 1,500,000,000 / 500,000 = 3,000 dollars.
    QTest::newRow("dollars")
        << QStringList{u"worth"_s, u"--in"_s, u"1"_s, u"1403/02/10"_s} << 0
        << u"1\tبانک\t0\t1500000000\t3000\n2\tدلار نقد\t1\t987.5\t987.5\ntotal\t3987.5\n"_s << QString();
    // Today (1405/10/15) the dollar is still 500,000.
    QTest::newRow("today") << QStringList{u"worth"_s} << 0
                           << u"1\tبانک\t0\t1500000000\t1500000000\n"
                              "2\tدلار نقد\t1\t987.5\t493750000\ntotal\t1993750000\n"_s
                           << QString();
    // A missing price does not stop the listing: balances are still printed, the worths and the
    // total stay empty, and the exit code is 2. Here --in follows the date, while the "dollars"
    // row puts it first; both orders work.
    QTest::newRow("grams without a price")
        << QStringList{u"worth"_s, u"1403/02/10"_s, u"--in"_s, u"2"_s} << 2
        << u"1\tبانک\t0\t1500000000\t\n2\tدلار نقد\t1\t987.5\t\ntotal\t\n"_s
        << u"نرخ «گرم طلا» در 1403/02/10 یا پیش از آن ثبت نشده است.\n"_s;
    // One day before the first price, which is of 1403/01/05. The zero cash balance is worth 0
    // without a price, but the bank's rials cannot be converted, so the total is empty too.
    QTest::newRow("dollars before their price")
        << QStringList{u"worth"_s, u"1403/01/04"_s, u"--in"_s, u"1"_s} << 2
        << u"1\tبانک\t0\t2000000000\t\n2\tدلار نقد\t1\t0\t0\ntotal\t\n"_s
        << u"نرخ «دلار» در 1403/01/04 یا پیش از آن ثبت نشده است.\n"_s;
}

void TestCliUnits::worthInRialsAndInUnits()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    buildHousehold();
    const CliRun::Result run = cli(arguments);
    // A failed QCOMPARE leaves the function, so comparing the texts first shows the wrong output
    // before a wrong exit code can hide it.
    QCOMPARE(run.out, out);
    QCOMPARE(run.err, err);
    QCOMPARE(run.exitCode, exitCode);
}

// Sets the unit of an account that has no transactions, then tries one that has some, an unknown
// unit and an unknown account.
void TestCliUnits::accountUnitOnlyBeforeTransactions()
{
    buildHousehold();
    {
        // The block closes this connection before the program opens the same database. The id is
        // checked because the commands below name account 3 directly.
        Database db;
        m_env->openDatabase(db);
        Accounts::AccountInput account;
        account.name = u"طلا"_s;
        QCOMPARE(Accounts::insertAccount(db, account), u"3"_s);
    }
    QCOMPARE(cli({u"account-unit"_s, u"3"_s, u"2"_s}).exitCode, 0);
    // The bank takes part in the receipt and the transfer, so its unit is fixed.
    CliRun::Result run = cli({u"account-unit"_s, u"1"_s, u"1"_s});
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.err, AccountUnit::HasTransactionsMessage + u'\n');
    // Account 3 exists and unit 9 does not; in the next call account 8 is the missing one. Each
    // gets its own message.
    QCOMPARE(cli({u"account-unit"_s, u"3"_s, u"9"_s}).err, UnitStore::MissingUnitMessage + u'\n');
    QCOMPARE(cli({u"account-unit"_s, u"8"_s, u"1"_s}).err, AccountUnit::MissingAccountMessage + u'\n');
    Database db;
    m_env->openDatabase(db);
    // Reads the stored units back: account 3 now counts in gold, and the refused change left the
    // bank in rials.
    QCOMPARE(UnitStore::ofAccount(db, u"3"_s).name, u"گرم طلا"_s);
    QCOMPARE(UnitStore::ofAccount(db, u"1"_s).id, RialUnitId);
}

// The household is written before the lock is taken. Commands that only read still run while it is
// held.
void TestCliUnits::writersRefusedWhileTheWindowIsOpen()
{
    buildHousehold();
    InstanceLock window(dataFolder());
    QCOMPARE(window.acquire(), InstanceLock::Result::Acquired);
    // The second command would be refused anyway, since cash has transactions. Looking for the
    // lock's message shows that the lock is what stopped it.
    for (const QStringList &arguments : {QStringList{u"unit-add"_s, u"یورو"_s, u"€"_s, u"2"_s},
                                         QStringList{u"account-unit"_s, u"2"_s, u"0"_s},
                                         QStringList{u"price-set"_s, u"1"_s, u"1403/01/01"_s, u"5"_s}}) {
        const CliRun::Result run = cli(arguments);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(CliDatabase::LockedMessage), qPrintable(run.err));
    }
    QCOMPARE(cli({u"units"_s}).exitCode, 0);
    // Only the price from buildHousehold() is listed, so the refused price-set for 1403/01/01
    // wrote nothing.
    QCOMPARE(cli({u"prices"_s, u"1"_s}).out, u"1403/01/05\t500000\n"_s);
}

void TestCliUnits::badUsage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("units with an argument") << QStringList{u"units"_s, u"x"_s};
    QTest::newRow("unit-add short") << QStringList{u"unit-add"_s, u"دلار"_s, u"$"_s};
    QTest::newRow("unit-add decimals not a number") << QStringList{u"unit-add"_s, u"دلار"_s, u"$"_s, u"دو"_s};
    QTest::newRow("account-unit not an id") << QStringList{u"account-unit"_s, u"x"_s, u"1"_s};
    QTest::newRow("price-set not a price") << QStringList{u"price-set"_s, u"1"_s, u"1403/01/01"_s, u"abc"_s};
    // The command takes no dates or both ends of a range, but not one date alone.
    QTest::newRow("prices with one date") << QStringList{u"prices"_s, u"1"_s, u"1403/01/01"_s};
    QTest::newRow("worth --in without a unit") << QStringList{u"worth"_s, u"--in"_s};
    // This one is well formed, but there is no unit 9; it must fail in the same way as a malformed
    // command.
    QTest::newRow("worth in an unknown unit") << QStringList{u"worth"_s, u"--in"_s, u"9"_s};
    QTest::newRow("worth bad date") << QStringList{u"worth"_s, u"1403/13/01"_s};
}

void TestCliUnits::badUsage()
{
    QFETCH(QStringList, arguments);
    // Unit 1 and account 1 exist after this, so a row that names them fails because of its bad
    // argument and not because of a missing record.
    buildHousehold();
    const CliRun::Result run = cli(arguments);
    QCOMPARE(run.exitCode, 2);
    // Unlike a worth that lacks a price, which also exits with 2 but still prints its balances,
    // bad usage must print nothing on standard output.
    QVERIFY(run.out.isEmpty());
    QVERIFY(!run.err.isEmpty());
}

QTEST_GUILESS_MAIN(TestCliUnits)
#include "tst_cli_units.moc"
