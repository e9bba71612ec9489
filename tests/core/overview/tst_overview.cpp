// The overview: its balances, totals and net against the rows summed here by side over a random
// household; the month against the budget; the coming days against small fixtures worked by hand.
#include "TestEnv.h"
#include "calendar/SolarHijriCalendar.h"
#include "core/AddReminder.h"
#include "core/budget/BudgetLines.h"
#include "core/budget/BudgetPeriod.h"
#include "core/budget/BudgetYears.h"
#include "core/overview/Overview.h"
#include "core/recurring/RecurringStore.h"
#include "core/reference/Accounts.h"
#include "core/transactions/TransactionStore.h"
#include "core/units/UnitPrices.h"
#include "core/units/UnitStore.h"
#include "db/Database.h"

#include <QHash>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// Each test fills its own database through the helpers below or direct SQL, then compares what
// Overview returns with figures worked out in the test.
class TestOverview : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void standingAgreesWithTheRowsBySide();
    void monthAgainstTheBudget();
    void comingDaysInDateOrderWithBalances();
    void comingBalancesInTheAccountsUnit();

private:
    // Returns the new account's id. Kind 1 is cash, 2 is a bank and 0 is another party; the sign
    // of the opening balance is passed apart from its amount.
    QString account(const QString &name, int kind, double opening = 0, bool negative = false,
                    const QString &date = u"1403/01/01"_s);
    // Money leaves the payer and reaches the receiver. An empty id leaves that side without an
    // account, and an empty group leaves the row ungrouped.
    void pay(TransactionType type, const QString &date, double amount, const QString &payer,
             const QString &receiver, const QString &group = {});
    void addGroup(int code, int parent);

    // Declared before the database so that, if cleanup() has not run, the database is still
    // destroyed first.
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<Database> m_db;
};

void TestOverview::init()
{
    m_env = std::make_unique<TestEnv>();
    m_db = std::make_unique<Database>();
    m_env->openDatabase(*m_db);
}

void TestOverview::cleanup()
{
    // The database is closed before the environment it was opened through.
    m_db.reset();
    m_env.reset();
}

QString TestOverview::account(const QString &name, int kind, double opening, bool negative,
                              const QString &date)
{
    Accounts::AccountInput input;
    input.name = name;
    input.accType = kind;
    input.openingAmount = opening;
    input.openingNegative = negative;
    return Accounts::insertAccount(*m_db, input, date);
}

void TestOverview::pay(TransactionType type, const QString &date, double amount, const QString &payer,
                       const QString &receiver, const QString &group)
{
    TransactionInput input;
    input.type = type;
    input.date = date;
    input.amount = amount;
    input.title = u"ردیف"_s;
    input.payerId = payer;
    input.receiverId = receiver;
    input.groupCode = group;
    TransactionStore::insert(*m_db, input);
}

// A parent of 0 makes a top-level group. The title is made from the code, so groups can be told
// apart in a failure.
void TestOverview::addGroup(int code, int parent)
{
    m_db->exec(u"Insert Into \"Groups\" (GrpCode, GrpTitle, GrpType, Parent) Values (?, ?, '0', ?)"_s,
               {code, u"گروه %1"_s.arg(code), parent});
}

// Accounts of the three kinds with opening balances of both signs, and payments, receipts and
// transfers between them (some with one side empty) over two years. Every figure is summed again
// here from the rows: minus on the paying side, plus on the receiving side.
void TestOverview::standingAgreesWithTheRowsBySide()
{
    // The fixed seed gives the same household on each run, so a failure can be repeated.
    QRandomGenerator random(14030515);
    QStringList ids;
    QHash<QString, int> kinds;
    for (int i = 0; i < 12; ++i) {
        const int kind = i % Accounts::KindCount;
        // Accounts 3, 7 and 11 open with nothing, and 7 also has the negative flag, a minus on
        // zero. The opening dates run from 1402/01/10 to 1402/09/10, so the earlier days tested
        // below fall before some or all of them.
        const QString id =
            account(u"حساب %1"_s.arg(i), kind, i % 4 == 3 ? 0 : 1000 * (1 + random.bounded(900)), i % 3 == 1,
                    u"1402/0%1/10"_s.arg(1 + i % 9));
        ids << id;
        kinds.insert(id, kind);
    }
    // Days stop at 29, which each month of the calendar has. Month and day are padded to two
    // digits because the dates are compared as text further down.
    const auto randomDate = [&] {
        const int year = 1402 + random.bounded(2);
        const int month = 1 + random.bounded(12);
        return u"%1/%2/%3"_s.arg(year).arg(month, 2, 10, '0'_L1).arg(1 + random.bounded(29), 2, 10, '0'_L1);
    };
    {
        // The 700 rows are written in one transaction, and the block ends it before the reading
        // starts.
        DbTransaction transaction(*m_db);
        for (int i = 0; i < 700; ++i) {
            const auto type = TransactionType(random.bounded(3));
            const QString payer = ids.at(random.bounded(int(ids.size())));
            QString receiver = ids.at(random.bounded(int(ids.size())));
            // No row has the same account on both sides. A payment loses its receiver, which gives
            // rows with one side empty; other types take the next account, with 11 wrapping round
            // to 0.
            if (receiver == payer)
                receiver =
                    type == TransactionType::Payment ? QString() : ids.at((ids.indexOf(payer) + 1) % 12);
            // Amounts are whole hundreds from 100 to 5,000,000, small enough for doubles to add up
            // exactly in whatever order the rows are read.
            pay(type, randomDate(), 100 * (1 + random.bounded(50000)), payer, receiver);
        }
        transaction.commit();
    }

    // The first day comes before any opening balance. The last comes after every row, since the
    // dates end at 1403/12/29, so its month must show no income and no expense.
    for (const QString &date : {u"1402/01/01"_s, u"1402/07/15"_s, u"1403/05/15"_s, u"1404/01/01"_s}) {
        QHash<QString, double> balances;
        double income = 0;
        double expense = 0;
        // The first eight characters are the year, the month and their slashes: 1403/05/15 becomes
        // 1403/05/01.
        const QString monthStart = date.left(8) + u"01"_s;
        // The sixth column marks rows that PayeeTrans names. They move balances like the others
        // but are kept out of income and expense.
        QSqlQuery rows = m_db->exec(u"Select AccIDPayer, AccIdReceiver, TransAmount, TransDate, TransType, "
                                    "TransId In (Select TransId From PayeeTrans) From Transactions"_s);
        while (rows.next()) {
            const QString day = rows.value(3).toString();
            const double amount = rows.value(2).toDouble();
            if (day <= date) {
                // A row with an empty side books that half under the empty id, which is not in ids
                // and so is never added to a total.
                balances[rows.value(0).toString()] -= amount;
                balances[rows.value(1).toString()] += amount;
            }
            // Both ends of the range count: the first of the month and the day itself. Transfers
            // have neither type and add to neither sum.
            if (day >= monthStart && day <= date && !rows.value(5).toBool()) {
                if (rows.value(4).toString() == "1"_L1)
                    income += amount;
                else if (rows.value(4).toString() == "0"_L1)
                    expense += amount;
            }
        }
        std::array<double, OverviewKinds::Count> totals{};
        double net = 0;
        for (const QString &id : ids) {
            const double balance = balances.value(id);
            const int kind = kinds.value(id);
            // Cash and bank accounts have a group each; the rest are split by the sign of their
            // balance into positive, negative and settled. The numbers must follow the order of
            // OverviewKind, because the totals are compared by that index below.
            const size_t group = kind == 1 ? 0 : kind == 2 ? 1 : balance > 0 ? 2 : balance < 0 ? 3 : 4;
            totals[group] += balance;
            net += balance;
        }

        const Overview::Result overview = Overview::build(*m_db, date);
        QCOMPARE(overview.standing.accounts.size(), ids.size());
        // Each row is looked up by its account id, so the order of the accounts is not part of
        // what is checked.
        for (const OverviewAccount &row : overview.standing.accounts)
            QCOMPARE(row.balance, balances.value(row.accountId));
        for (int kind = 0; kind < OverviewKinds::Count; ++kind)
            QCOMPARE(overview.standing.total(OverviewKind(kind)), totals.at(size_t(kind)));
        QCOMPARE(overview.standing.net, net);
        QCOMPARE(overview.month.income, income);
        QCOMPARE(overview.month.expense, expense);
    }
}

// Budget lines of 1,000,000 a month and 1,200,000 a year are 1,000,000 and 100,000 for a month.
// Group 10 spends 300,000 itself and 800,000 through its sub-group 11 (over by 100,000); 20
// spends 50,000 of its 100,000; 30, 40 and 50 have no line; 60, the sixth, is left out; spending
// after the day and an opening balance do not count.
void TestOverview::monthAgainstTheBudget()
{
    // The opening balance is dated inside the month, so it would show in the income below if it
    // were counted.
    const QString bank = account(u"بانک"_s, 2, 5000000, false, u"1403/05/02"_s);
    const QString shop = account(u"فروشگاه"_s, 0);
    for (int root : {10, 20, 30, 40, 50, 60})
        addGroup(root, 0);
    // Spending in 11 must be added to its parent 10, and 11 must not appear as a group of its own.
    addGroup(11, 10);
    const QString year = BudgetYears::insertYear(*m_db, 1403, 1403);
    BudgetLines::saveLine(*m_db, year, u"10"_s, BudgetPeriod::Monthly, 1000000);
    BudgetLines::saveLine(*m_db, year, u"20"_s, BudgetPeriod::Yearly, 1200000);

    const QString day = u"1403/05/15"_s;
    // The first two payments fall on the first of the month and on the day itself, and both count.
    // The next two, one day outside at either end, do not; 999,000 is large enough to upset the
    // order of the groups if one slipped in.
    pay(TransactionType::Payment, u"1403/05/01"_s, 300000, bank, shop, u"10"_s);
    pay(TransactionType::Payment, u"1403/05/15"_s, 800000, bank, shop, u"11"_s);
    pay(TransactionType::Payment, u"1403/05/16"_s, 999000, bank, shop, u"11"_s);
    pay(TransactionType::Payment, u"1403/04/31"_s, 999000, bank, shop, u"20"_s);
    pay(TransactionType::Payment, u"1403/05/03"_s, 50000, bank, shop, u"20"_s);
    pay(TransactionType::Payment, u"1403/05/04"_s, 70000, bank, shop, u"30"_s);
    pay(TransactionType::Payment, u"1403/05/05"_s, 60000, bank, shop, u"40"_s);
    pay(TransactionType::Payment, u"1403/05/06"_s, 40000, bank, shop, u"50"_s);
    pay(TransactionType::Payment, u"1403/05/07"_s, 30000, bank, shop, u"60"_s);
    pay(TransactionType::Receipt, u"1403/05/10"_s, 2500000, shop, bank);

    const OverviewMonth month = Overview::month(*m_db, day);
    QCOMPARE(month.firstDay, u"1403/05/01"_s);
    QCOMPARE(month.income, 2500000.0);
    // 1,100,000 for group 10 with 11, then 50,000, 70,000, 60,000, 40,000 and 30,000 make
    // 1,350,000. Group 60 is part of this sum although the list leaves it out.
    QCOMPARE(month.expense, 1350000.0);
    QStringList codes;
    for (const OverviewSpending &group : month.largestGroups)
        codes << group.grpCode;
    // Largest spending first, with or without a budget: 1,100,000, 70,000, 60,000, 50,000 and
    // 40,000.
    QCOMPARE(codes, QStringList({u"10"_s, u"30"_s, u"40"_s, u"20"_s, u"50"_s}));
    const OverviewSpending &food = month.largestGroups.at(0);
    QCOMPARE(food.used, 1100000.0);
    QCOMPARE(food.budget, std::optional<double>(1000000));
    // 1,000,000 less 1,100,000. What is left goes below zero and is not held at 0.
    QCOMPARE(food.left(), std::optional<double>(-100000));
    QVERIFY(food.over());
    const OverviewSpending &travel = month.largestGroups.at(3);
    QCOMPARE(travel.used, 50000.0);
    QCOMPARE(travel.left(), std::optional<double>(50000));
    QVERIFY(!travel.over());
    // A group with no budget line has an empty budget, not one of 0; otherwise its 70,000 would
    // count as overspent.
    QVERIFY(!month.largestGroups.at(1).budget);
    QVERIFY(!month.largestGroups.at(1).over());
}

// The day is 1403/05/15 and the list runs to 1403/06/13. Bank A starts at 1,000,000, cash B at
// 200,000. In the window: B's unpaid instalment on the day itself and another on 06/10, A's
// cheques in progress on 05/20 and on the last day, a reminder of the first cheque, and a monthly
// receipt into A on the 22nd. Left out: a cheque dated the day before, a passed cheque, a
// cheque the day after the window, a paid instalment, the rule's missed occurrences of earlier
// months and a reminder of a later date.
void TestOverview::comingDaysInDateOrderWithBalances()
{
    // The opening balances are dated 1403/01/01, long before the day, so they are the balances the
    // list starts from.
    const QString bank = account(u"بانک"_s, 2, 1000000);
    const QString cash = account(u"صندوق"_s, 1, 200000);
    const QString shop = account(u"فروشگاه"_s, 0);
    // Each cheque is drawn on the bank account and numbered 100 plus its id. Status 1 is in
    // progress and 2 is passed.
    const auto cheque = [&](int id, const QString &date, double amount, int status) {
        m_db->exec(u"Insert Into Checks (ChkID, ChkDate, ChkNo, ChkAccId, ChkBabat, ChkDarVajh, ChkAmount, "
                   "ChkReceiverID, ChkStatus) Values (?, ?, ?, ?, 'اجاره', 'مالک', ?, ?, ?)"_s,
                   {id, date, 100 + id, bank, amount, shop, status});
    };
    cheque(1, u"1403/05/20"_s, 600000, 1);
    cheque(2, u"1403/05/14"_s, 700000, 1);
    cheque(3, u"1403/06/13"_s, 500000, 1);
    cheque(4, u"1403/05/25"_s, 800000, 2);
    cheque(5, u"1403/06/14"_s, 900000, 1);
    m_db->exec(u"Insert Into Loans (LoanId, Title, AccID) Values (1, 'مسکن', ?)"_s, {cash});
    // Unpaid instalments name no account: they are paid from the loan's.
    const auto term = [&](int no, const QString &due, const QVariant &paid, const QVariant &account) {
        m_db->exec(u"Insert Into LoanTerms (LoanId, TermNo, DueDate, TermValue, PayDate, AccId) "
                   "Values (1, ?, ?, 150000, ?, ?)"_s,
                   {no, due, paid, account});
    };
    // The first unpaid instalment has nulls for the payment date and account, the third has empty
    // strings. Both forms must be read as unpaid and charged to the loan's account.
    term(1, u"1403/05/15"_s, QVariant(), QVariant());
    // Due inside the window but already paid, so it must not be listed or taken off a balance
    // again.
    term(2, u"1403/05/18"_s, u"1403/05/10"_s, bank);
    term(3, u"1403/06/10"_s, u""_s, u""_s);
    RecurringRule rule;
    rule.transaction.type = TransactionType::Receipt;
    rule.transaction.title = u"حقوق"_s;
    rule.transaction.amount = 300000;
    rule.transaction.receiverId = bank;
    // Monthly from 03/22, the rule falls on 03/22 and 04/22, both past, then on 05/22 inside the
    // window; 06/22 is beyond its end.
    rule.schedule.start = u"1403/03/22"_s;
    rule.schedule.unit = RecurringUnit::Months;
    RecurringStore::insert(*m_db, rule);
    {
        DbTransaction transaction(*m_db);
        // No amount is passed: the reminder points to cheque 1, and the 600,000 expected below is
        // that cheque's.
        addReminder(*m_db, u"چک 101"_s, u"2"_s, u"1"_s, u"2024-08-06"_s, u"08:00:00"_s, u"1403/05/20"_s);
        addReminder(*m_db, u"چک 105"_s, u"2"_s, u"5"_s, u"2024-09-15"_s, u"08:00:00"_s, u"1403/07/01"_s);
        transaction.commit();
    }

    const QString day = u"1403/05/15"_s;
    // The day itself is the first of 30: 16 more days reach 05/31, and 13 more reach 06/13.
    QCOMPARE(Overview::lastComingDay(day), u"1403/06/13"_s);
    // The standing on the day supplies the balances that the coming items are then added to or
    // taken from, in date order.
    const QList<OverviewDue> due = Overview::coming(*m_db, day, Overview::standing(*m_db, day));
    struct Expected
    {
        OverviewDueKind kind;
        QString date;
        double amount;
        QString accountId;
        // Empty for an item that moves no account, which differs from a balance of 0.
        std::optional<double> balance;
        bool belowZero;
    };
    // Each account keeps its own running balance. Cash goes 200,000, 50,000, -100,000; the bank
    // goes 1,000,000, 400,000, 700,000, 200,000. The reminder follows its cheque on the same date
    // and names no account, so the 600,000 is taken off once.
    const QList<Expected> expected{
        {OverviewDueKind::Instalment, u"1403/05/15"_s, 150000, cash, 50000, false},
        {OverviewDueKind::Cheque, u"1403/05/20"_s, 600000, bank, 400000, false},
        {OverviewDueKind::Reminder, u"1403/05/20"_s, 600000, {}, std::nullopt, false},
        {OverviewDueKind::Recurring, u"1403/05/22"_s, 300000, bank, 700000, false},
        {OverviewDueKind::Instalment, u"1403/06/10"_s, 150000, cash, -100000, true},
        {OverviewDueKind::Cheque, u"1403/06/13"_s, 500000, bank, 200000, false},
    };
    // The sizes are compared first because the loop uses the same index in both lists.
    QCOMPARE(due.size(), expected.size());
    for (qsizetype i = 0; i < due.size(); ++i) {
        QCOMPARE(due.at(i).kind, expected.at(i).kind);
        QCOMPARE(due.at(i).date, expected.at(i).date);
        QCOMPARE(due.at(i).amount, expected.at(i).amount);
        QCOMPARE(due.at(i).accountId, expected.at(i).accountId);
        QCOMPARE(due.at(i).balanceAfter, expected.at(i).balance);
        QCOMPARE(due.at(i).belowZero, expected.at(i).belowZero);
    }
    // The title is put together from the instalment's number and the loan's title.
    QCOMPARE(due.at(0).title, u"قسط شماره 1 وام مسکن"_s);
    QCOMPARE(due.at(0).accountName, u"صندوق"_s);
}

// A dollar account, 100 dollars at the start, pays instalments of rials at the dollar's price on
// each due day (500,000 from 1403/05/01, 600,000 from 1403/05/25) and a recurring 2.50 dollars:
//   05/20  instalment 5,000,000 rials / 500,000 = 10 dollars      90.00
//   05/22  recurring 2.50 dollars                                 87.50
//   05/28  instalment 3,000,000 rials / 600,000 = 5 dollars       82.50
// An account in coins, which have no price, pays an instalment on 05/21 and another on 05/30:
// its balance is unknown after the first and stays so.
void TestOverview::comingBalancesInTheAccountsUnit()
{
    const qint64 dollar = UnitStore::add(*m_db, u"دلار"_s, u"$"_s, 2);
    // A price holds from its date until the next one: 05/20 uses 500,000 and 05/28 uses 600,000.
    UnitPrices::set(*m_db, dollar, u"1403/05/01"_s, 500000);
    UnitPrices::set(*m_db, dollar, u"1403/05/25"_s, 600000);
    // This unit is given no price on purpose, so rials cannot be turned into coins.
    const qint64 coin = UnitStore::add(*m_db, u"سکه"_s, u"سکه"_s, 0);
    Accounts::AccountInput input;
    input.name = u"دلار نقد"_s;
    input.accType = 1;
    // The opening amount is in the account's own unit: 100 dollars, not 100 rials.
    input.openingAmount = 100;
    input.unit = UnitStore::find(*m_db, dollar);
    const QString dollars = Accounts::insertAccount(*m_db, input, u"1403/01/01"_s);
    // The same input is used again; name, amount and unit are replaced, and the account stays of
    // kind 1.
    input.name = u"سکه‌ها"_s;
    input.openingAmount = 3;
    input.unit = UnitStore::find(*m_db, coin);
    const QString coins = Accounts::insertAccount(*m_db, input, u"1403/01/01"_s);
    // Loan 1 is paid from the dollar account and loan 2 from the coins. The instalments name no
    // account themselves, so the loan decides whose balance falls.
    m_db->exec(u"Insert Into Loans (LoanId, Title, AccID) Values (1, 'ارزی', ?), (2, 'طلا', ?)"_s,
               {dollars, coins});
    // Values are in rials whatever the unit of the paying account. The payment date is left out,
    // so each instalment is unpaid.
    const auto term = [&](int loan, int no, const QString &due, double value) {
        m_db->exec(u"Insert Into LoanTerms (LoanId, TermNo, DueDate, TermValue) Values (?, ?, ?, ?)"_s,
                   {loan, no, due, value});
    };
    term(1, 1, u"1403/05/20"_s, 5000000);
    term(1, 2, u"1403/05/28"_s, 3000000);
    term(2, 1, u"1403/05/21"_s, 1000000);
    term(2, 2, u"1403/05/30"_s, 1000000);
    RecurringRule rule;
    rule.transaction.type = TransactionType::Payment;
    rule.transaction.title = u"شهریه"_s;
    // A recurring amount is in the unit of its account, so 2.5 is taken off the dollars as it
    // stands, with no price involved.
    rule.transaction.amount = 2.5;
    rule.transaction.payerId = dollars;
    rule.schedule.start = u"1403/05/22"_s;
    rule.schedule.unit = RecurringUnit::Months;
    RecurringStore::insert(*m_db, rule);

    const QString day = u"1403/05/15"_s;
    const QList<OverviewDue> due = Overview::coming(*m_db, day, Overview::standing(*m_db, day));
    struct Expected
    {
        QString date;
        // The unit the amount is written in, which may differ from that of the balance: rials for
        // instalments, dollars for the recurring payment.
        qint64 amountUnit;
        QString accountId;
        std::optional<double> balance;
        bool priceMissing;
    };
    // The two accounts alternate by date, so the unknown coin balance must not spill over to the
    // dollar account. Both coin rows are flagged as lacking a price, and the empty braces mean the
    // same as std::nullopt.
    const QList<Expected> expected{
        {u"1403/05/20"_s, RialUnitId, dollars, 90, false},
        {u"1403/05/21"_s, RialUnitId, coins, {}, true},
        {u"1403/05/22"_s, dollar, dollars, 87.5, false},
        {u"1403/05/28"_s, RialUnitId, dollars, 82.5, false},
        {u"1403/05/30"_s, RialUnitId, coins, std::nullopt, true},
    };
    QCOMPARE(due.size(), expected.size());
    for (qsizetype i = 0; i < due.size(); ++i) {
        QCOMPARE(due.at(i).date, expected.at(i).date);
        QCOMPARE(due.at(i).amountUnit.id, expected.at(i).amountUnit);
        QCOMPARE(due.at(i).accountId, expected.at(i).accountId);
        QCOMPARE(due.at(i).balanceAfter, expected.at(i).balance);
        QCOMPARE(due.at(i).priceMissing, expected.at(i).priceMissing);
        // The balance's unit is that of the account, and it is given even where the balance itself
        // is unknown.
        QCOMPARE(due.at(i).balanceUnit.id, due.at(i).accountId == dollars ? dollar : coin);
        // The dollars stay above zero throughout, and an unknown balance must not be reported as
        // below it.
        QVERIFY(!due.at(i).belowZero);
    }
}

// A QCoreApplication is enough here, since the overview is checked through its data and not a
// window.
QTEST_GUILESS_MAIN(TestOverview)
#include "tst_overview.moc"
