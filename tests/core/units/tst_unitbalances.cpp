// Balances by side when accounts count in different units: on a random household of rial,
// dollar, gold-gram and coin accounts with transfers between units (two amounts each), every
// reader tells each account's balance in its own unit as the rows this test wrote add up.
#include "TestEnv.h"
#include "calendar/SolarHijriCalendar.h"
#include "core/AccountBalance.h"
#include "core/BalanceMonthTotals.h"
#include "core/WriteChecks.h"
#include "core/WriteRefused.h"
#include "core/charts/AccountSeries.h"
#include "core/ledger/Ledger.h"
#include "core/overview/Overview.h"
#include "core/reference/Accounts.h"
#include "core/reports/AccountBalancesReport.h"
#include "core/reports/AccountStatementReport.h"
#include "core/search/TransactionSearch.h"
#include "core/transactions/TransactionStore.h"
#include "core/transactions/TransactionValidation.h"
#include "core/units/AccountUnit.h"
#include "core/units/UnitStore.h"
#include "db/Database.h"

#include <QHash>
#include <QRandomGenerator>
#include <QSet>
#include <QSqlQuery>
#include <QTest>

#include <cmath>
#include <memory>

// The test keeps its own plain record of the rows it writes and judges each reader against a sum
// over that record, not against another reader. So each insert, update and delete in
// buildHousehold() needs its matching change in m_written, or the readers get blamed for a stale
// record.
class TestUnitBalances : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void everyReaderAgreesWithTheWrittenRows();
    void crossUnitTransferNeedsTheReceivedAmount();

private:
    // What this test wrote, per transaction: the account that paid and what left it, the account
    // that received and what reached it.
    struct Written
    {
        QString date;
        QString payer;
        double paid = 0;
        QString receiver;
        double received = 0;
    };

    void buildHousehold(int transactions);
    QString randomDate();
    double randomAmount(const QString &accountId);
    TransactionInput randomInput(int i);
    double expectedAtEndOf(const QString &accountId, const QString &date) const;

    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<Database> m_db;
    // A fixed seed, so a failing household comes back on the next run. The rows depend on the
    // order of the draws: one more or one less changes what is drawn after it.
    QRandomGenerator m_random{14051010};
    QStringList m_accounts;
    QHash<QString, int> m_decimals;    // account -> decimals of its unit
    QHash<QString, Written> m_written; // TransId -> the row as written
    QSet<QString> m_openings;          // the opening balances, which the writer does not edit
};

namespace {

// The smallest step in use is a milligram, 0.001, a thousand times this tolerance, so the rounding
// of doubles passes and a wrong step does not. NaN is near nothing.
bool near(double a, double b)
{
    return std::fabs(a - b) < 1e-6;
}

} // namespace

// Qt Test runs the test functions on one object, so the record of the previous one has to be
// emptied along with its database.
void TestUnitBalances::init()
{
    m_env = std::make_unique<TestEnv>();
    m_db = std::make_unique<Database>();
    m_env->openDatabase(*m_db);
    m_accounts.clear();
    m_decimals.clear();
    m_written.clear();
    m_openings.clear();
}

void TestUnitBalances::cleanup()
{
    // The database goes before the environment it was opened through.
    m_db.reset();
    m_env.reset();
}

QString TestUnitBalances::randomDate()
{
    // Years 1401 to 1403. The day is drawn within the length of that month, so that the date
    // exists.
    const int year = 1401 + m_random.bounded(3);
    const int month = 1 + m_random.bounded(12);
    const int day = 1 + m_random.bounded(daysInMonth(year, month, true));
    // The padding matters: dates are compared as text, and 1402/3/05 would sort after 1402/12/01.
    return QStringLiteral("%1/%2/%3")
        .arg(year)
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(day, 2, 10, QLatin1Char('0'));
}

// A whole number of the unit's smallest steps: cents, milligrams, coins or rials.
double randomAmount(QRandomGenerator &random, int decimals)
{
    // At least one step, so no amount is zero. Two decimals give 0.01 to 5,000.00 and three give
    // 0.001 to 500.000; without decimals the steps are thousands, 1,000 to 2,000,000.
    const double steps = 1 + random.bounded(decimals == 0 ? 2000 : 500000);
    return decimals == 0 ? steps * 1000 : steps / std::pow(10.0, decimals);
}

double TestUnitBalances::randomAmount(const QString &accountId)
{
    // The leading :: is needed, since inside the class this method's name hides the free function.
    // An account not in m_decimals counts as having no decimals.
    return ::randomAmount(m_random, m_decimals.value(accountId, 0));
}

// Builds a row the writer should accept. The sides come before the amounts, since the units of the
// two accounts decide how many decimals each amount may have and whether a second amount belongs
// to the row.
TransactionInput TestUnitBalances::randomInput(int i)
{
    TransactionInput input;
    input.type = TransactionType(m_random.bounded(3));
    input.date = randomDate();
    input.title = QStringLiteral("ردیف %1").arg(i);
    // Where it is allowed, an empty id comes up one time in four. A receipt may lack its payer and
    // a payment its receiver; a transfer gets both.
    const auto pick = [&](bool allowNone) {
        if (allowNone && m_random.bounded(4) == 0)
            return QString();
        return m_accounts.at(m_random.bounded(int(m_accounts.size())));
    };
    const bool transfer = input.type == TransactionType::Transfer;
    input.payerId = pick(input.type == TransactionType::Receipt);
    // Draws again while both sides are the same account; an empty receiver ends the loop.
    do
        input.receiverId = pick(input.type == TransactionType::Payment);
    while (!input.receiverId.isEmpty() && input.receiverId == input.payerId);
    if (transfer && input.payerId.isEmpty())
        input.payerId = input.receiverId == m_accounts.first() ? m_accounts.last() : m_accounts.first();
    // The amount is in the payer's unit, or in the receiver's when nobody pays.
    input.amount = randomAmount(input.payerId.isEmpty() ? input.receiverId : input.payerId);
    // Two units need a second amount, with the decimals of the receiver's unit. Of the other rows
    // one in three carries a stray second amount, to see that the writer drops it; record() leaves
    // it out as well.
    if (!input.payerId.isEmpty() && !input.receiverId.isEmpty() &&
        UnitStore::idOfAccount(*m_db, input.payerId) != UnitStore::idOfAccount(*m_db, input.receiverId))
        input.receivedAmount = randomAmount(input.receiverId);
    else if (m_random.bounded(3) == 0)
        input.receivedAmount = 12345; // between accounts of one unit it is not stored
    return input;
}

// Eleven accounts: four in rials (with opening balances), three in dollars, two in grams of gold,
// two in coins. Half of the rows are written before the monthly totals exist and half after;
// then some are edited (amounts, received amounts, dates) and some deleted under the totals.
void TestUnitBalances::buildHousehold(int transactions)
{
    const qint64 dollar = UnitStore::add(*m_db, QStringLiteral("دلار"), QStringLiteral("$"), 2);
    const qint64 gram = UnitStore::add(*m_db, QStringLiteral("گرم طلا"), QStringLiteral("گرم"), 3);
    const qint64 coin = UnitStore::add(*m_db, QStringLiteral("سکه"), QStringLiteral("سکه"), 0);
    // The decimals repeat what the units were added with above and have to follow them, since
    // randomAmount() takes them from here.
    const QList<QPair<qint64, int>> units{{RialUnitId, 0}, {RialUnitId, 0}, {RialUnitId, 0}, {RialUnitId, 0},
                                          {dollar, 2},     {dollar, 2},     {dollar, 2},     {gram, 3},
                                          {gram, 3},       {coin, 0},       {coin, 0}};
    for (int i = 0; i < units.size(); ++i) {
        Accounts::AccountInput account;
        account.name = QStringLiteral("حساب %1").arg(i);
        account.accType = i % Accounts::KindCount;
        const bool rial = units.at(i).first == RialUnitId;
        // Rial accounts open with 1,000 to 5,000,000, never zero, so each has an opening
        // transaction to look up below.
        account.openingAmount = rial ? 1000 * (1 + m_random.bounded(5000)) : 0;
        const QString date = randomDate();
        const QString id = Accounts::insertAccount(*m_db, account, date);
        if (rial) {
            const Accounts::OpeningBalance opening = Accounts::openingBalance(*m_db, id);
            // The opening balance is a transaction too: nobody pays and the account receives it.
            // It goes into the record so that the expected balances include it.
            m_written.insert(opening.transId, {date, QString(), 0, id, account.openingAmount});
            m_openings.insert(opening.transId);
        } else {
            // Done before the first random row, because an account with transactions no longer
            // takes another unit.
            AccountUnit::setAccountUnit(*m_db, id, units.at(i).first);
        }
        m_accounts << id;
        m_decimals.insert(id, units.at(i).second);
    }
    // Notes what the stored row should mean to each side. Between two units the receiver gets the
    // second amount, which must be present: 1,000,000 rials against 25.50 dollars takes 1,000,000
    // from one and adds 25.50 to the other. Otherwise both sides see input.amount. A known id has
    // its entry replaced, which the edits below rely on.
    const auto record = [this](const QString &id, const TransactionInput &input) {
        const bool twoUnits =
            !input.payerId.isEmpty() && !input.receiverId.isEmpty() &&
            UnitStore::idOfAccount(*m_db, input.payerId) != UnitStore::idOfAccount(*m_db, input.receiverId);
        m_written.insert(id, {input.date, input.payerId, input.amount, input.receiverId,
                              twoUnits ? *input.receivedAmount : input.amount});
    };
    // Sends every third row through insertMany() and the rest through insert(), so both are
    // tested: of 800 rows, 267 go in the batch and 533 one by one. The ids of the batch must come
    // back in the order of its rows, as they are paired by position.
    const auto write = [&](int count) {
        DbTransaction transaction(*m_db);
        QList<TransactionInput> many;
        for (int i = 0; i < count; ++i) {
            const TransactionInput input = randomInput(i);
            if (i % 3 == 0)
                many << input;
            else
                record(TransactionStore::insert(*m_db, input), input);
        }
        const QStringList ids = TransactionStore::insertMany(*m_db, many);
        for (int i = 0; i < ids.size(); ++i)
            record(ids.at(i), many.at(i));
        transaction.commit();
    };
    write(transactions / 2);
    // Of 1,600 rows the first 800 are already there to be summed; the other 800, the edits and the
    // deletions come afterwards and have to be carried into the totals.
    BalanceMonthTotals::ensure(*m_db);
    write(transactions - transactions / 2);

    DbTransaction transaction(*m_db);
    QStringList ids = m_written.keys();
    // QHash gives its keys in an order that can differ from run to run. Sorting makes the random
    // draws below fall to the same rows each time.
    std::sort(ids.begin(), ids.end());
    for (const QString &id : std::as_const(ids)) {
        // The id picks what happens: 15 leaves 4 and is edited, 18 leaves 7 and is deleted, about
        // one row in eleven each. Opening balances are kept out of the edits but may be deleted.
        const int pick = int(id.toLongLong() % 11);
        if (pick == 4 && !m_openings.contains(id)) {
            std::optional<TransactionInput> input = TransactionStore::load(*m_db, id);
            QVERIFY(input.has_value());
            input->date = randomDate();
            input->amount = randomAmount(input->payerId.isEmpty() ? input->receiverId : input->payerId);
            // The accounts stay as they were, so a row between two units remains one and record()
            // finds the second amount it needs.
            if (input->receivedAmount)
                input->receivedAmount = randomAmount(input->receiverId);
            TransactionStore::update(*m_db, id, *input);
            record(id, *input);
        } else if (pick == 7) {
            // Deleted by plain SQL, past TransactionStore, so the monthly totals have to follow
            // without help from the writer.
            m_db->exec(QStringLiteral("Delete From Transactions Where TransId = ?"), {id});
            m_written.remove(id);
        }
    }
    transaction.commit();
}

// The yardstick for the readers: goes through the whole record, taking what was paid from the
// payer and giving what was received to the receiver, each in its own unit. Rows dated on the
// given day count. An account without rows comes to 0.
double TestUnitBalances::expectedAtEndOf(const QString &accountId, const QString &date) const
{
    double balance = 0;
    for (const Written &row : m_written) {
        if (row.date > date)
            continue;
        if (row.payer == accountId)
            balance -= row.paid;
        if (row.receiver == accountId)
            balance += row.received;
    }
    return balance;
}

void TestUnitBalances::everyReaderAgreesWithTheWrittenRows()
{
    buildHousehold(1600);
    {
        // Makes sure the random household is worth testing: with few transfers between units, a
        // reader that ignored the second amount could still pass.
        QSqlQuery twoAmounts =
            m_db->exec(QStringLiteral("Select Count(*) From Transactions Where TransAmount2 Is Not Null"));
        QVERIFY(twoAmounts.next() && twoAmounts.value(0).toInt() > 200);
        // No row within one unit may keep a second amount, so the stray 12345 must be gone.
        // Coalesce turns a missing UnitId into 0; in SQL two nulls are not equal, and without it
        // rows between two such accounts would escape the count.
        QSqlQuery sameUnit = m_db->exec(QStringLiteral(
            "Select Count(*) From Transactions T Join Payees P On P.PayeeID = T.AccIDPayer Join Payees R On "
            "R.PayeeID = T.AccIdReceiver Where T.TransAmount2 Is Not Null And Coalesce(P.UnitId, 0) = "
            "Coalesce(R.UnitId, 0)"));
        QVERIFY(sameUnit.next());
        QCOMPARE(sameUnit.value(0).toInt(), 0);
    }

    // The earliest date randomDate() can give, so a period from here leaves out no earlier row.
    const QString first = QStringLiteral("1401/01/01");
    QStringList ends{QStringLiteral("1401/06/31"), QStringLiteral("1402/12/29"),
                     QStringLiteral("1403/12/30")};
    for (int i = 0; i < 6; ++i)
        ends << randomDate();
    const OverviewStanding standing = Overview::standing(*m_db, QStringLiteral("1403/12/30"));
    for (const QString &account : std::as_const(m_accounts)) {
        for (const QString &end : std::as_const(ends)) {
            const double expected = expectedAtEndOf(account, end);
            const QString where =
                QStringLiteral("account %1 at %2: %3").arg(account, end).arg(expected, 0, 'f', 3);
            QVERIFY2(near(accountBalanceAtEndOf(*m_db, account, end), expected), qPrintable(where));
            // A ledger without rows in the period closes at its opening balance, otherwise at the
            // running balance of its last row.
            const Ledger ledger = loadLedger(*m_db, account, first, end);
            QVERIFY2(
                near(ledger.rows.isEmpty() ? ledger.opening : ledger.rows.last().runningBalance, expected),
                qPrintable(where));
            const AccountStatementReport::Result statement =
                AccountStatementReport::load(*m_db, account, first, end);
            if (!statement.rows.isEmpty())
                QVERIFY2(near(statement.rows.last().balance, expected), qPrintable(where));
            const QList<AccountPoint> points = ChartSeries::accountPoints(*m_db, account, first, end);
            if (!points.isEmpty())
                QVERIFY2(near(points.last().balance, expected), qPrintable(where));
        }
        // The balances report and the search over everything, the overview at the end.
        const double total = expectedAtEndOf(account, QStringLiteral("1403/12/30"));
        const QString where = QStringLiteral("account %1: %2").arg(account).arg(total, 0, 'f', 3);
        // NaN until the report names the account: near() is false for it, so a missing row fails
        // instead of passing for 0.
        double reported = std::nan("");
        for (const AccountBalancesReport::Row &row :
             AccountBalancesReport::load(*m_db, first, QStringLiteral("1403/12/30")).rows)
            if (row.accId == account)
                reported = row.remain;
        QVERIFY2(near(reported, total), qPrintable(where));
        // With the account as the sole criterion the search finds its rows on either side. The
        // signed sum comes out right only if each row tells the amount of this account's own side,
        // which is the second amount where it received from another unit.
        TransactionSearchCriteria criteria;
        criteria.accountIds = {account};
        double found = 0;
        for (const FoundTransaction &row : TransactionSearch::run(*m_db, criteria).rows)
            found += row.receiverId == account ? row.amount : -row.amount;
        QVERIFY2(near(found, total), qPrintable(where));
        for (const OverviewAccount &row : standing.accounts)
            if (row.accountId == account)
                QVERIFY2(near(row.balance, total), qPrintable(where));
    }

    // The totals the triggers kept equal a fresh fill.
    const auto readTotals = [](Database &db) {
        // Totals that came back to zero are left out, since a fresh fill need not hold a row for
        // them. The two hashes are compared exactly, so amounts are rounded to thousandths, the
        // finest step here; adding and subtracting in another order may leave different last bits.
        QHash<QString, double> totals;
        QSqlQuery query =
            db.exec(QStringLiteral("Select AccId, Month, Amount From main.%1 Where Abs(Amount) > 1e-9")
                        .arg(BalanceMonthTotals::TableName));
        while (query.next())
            totals.insert(query.value(0).toString() + u' ' + query.value(1).toString(),
                          std::round(query.value(2).toDouble() * 1000) / 1000);
        return totals;
    };
    BalanceMonthTotals::ensure(*m_db);
    // Read before the rebuild: the second connection opens the same file, and rebuild() writes the
    // totals anew in it.
    const QHash<QString, double> kept = readTotals(*m_db);
    Database fresh(QStringLiteral("fresh"));
    fresh.open(m_db->filePath());
    BalanceMonthTotals::rebuild(fresh);
    QCOMPARE(kept, readTotals(fresh));
}

// One input is spoiled and mended step by step, so each check builds on the fields left by the one
// before.
void TestUnitBalances::crossUnitTransferNeedsTheReceivedAmount()
{
    const qint64 dollar = UnitStore::add(*m_db, QStringLiteral("دلار"), QStringLiteral("$"), 2);
    Accounts::AccountInput account;
    account.name = QStringLiteral("بانک");
    const QString bank = Accounts::insertAccount(*m_db, account);
    account.name = QStringLiteral("دلار نقد");
    const QString cash = Accounts::insertAccount(*m_db, account);
    AccountUnit::setAccountUnit(*m_db, cash, dollar);

    TransactionInput input;
    input.type = TransactionType::Transfer;
    input.date = QStringLiteral("1403/05/01");
    input.amount = 5800000000;
    input.payerId = bank;
    input.receiverId = cash;
    // Tries the insert and gives back the field and message of the refusal, or an empty text if
    // the row was accepted.
    const auto refusal = [&](const TransactionInput &tried) {
        try {
            TransactionStore::insert(*m_db, tried);
        } catch (const WriteRefused &refused) {
            return refused.field() + u' ' + refused.message();
        }
        return QString();
    };
    QCOMPARE(refusal(input), TransactionValidation::ReceivedAmountField + u' ' +
                                 TransactionValidation::ReceivedAmountMissingMessage);
    // Zero is treated as no received amount at all.
    input.receivedAmount = 0;
    QCOMPARE(refusal(input), TransactionValidation::ReceivedAmountField + u' ' +
                                 TransactionValidation::ReceivedAmountMissingMessage);
    input.receivedAmount = 100.005; // a dollar has two decimals
    QVERIFY(refusal(input).startsWith(TransactionValidation::ReceivedAmountField));
    input.amount = 5800000000.5; // and the rial none
    input.receivedAmount = 100;
    QCOMPARE(refusal(input), TransactionValidation::AmountField + u' ' + WriteChecks::AmountNotWholeMessage);
    input.amount = 5800000000;
    const QString id = TransactionStore::insert(*m_db, input);
    QCOMPARE(TransactionStore::load(*m_db, id)->receivedAmount, std::optional<double>(100));
    // Each account moves by its own side's amount: 5,800,000,000 rials leave the bank and 100
    // dollars reach the cash.
    QCOMPARE(accountBalanceAtEndOf(*m_db, bank, QStringLiteral("1403/05/01")), -5800000000.0);
    QCOMPARE(accountBalanceAtEndOf(*m_db, cash, QStringLiteral("1403/05/01")), 100.0);
    // Spending 12.34 dollars from the cash: an amount in dollars.
    TransactionInput spend;
    spend.type = TransactionType::Payment;
    spend.date = QStringLiteral("1403/05/02");
    spend.amount = 12.34;
    spend.payerId = cash;
    TransactionStore::insert(*m_db, spend);
    QVERIFY(near(accountBalanceAtEndOf(*m_db, cash, QStringLiteral("1403/05/02")), 87.66));
    // Turned back into one unit, the second amount is dropped.
    input.receiverId = QString();
    input.type = TransactionType::Payment;
    // input still carries a received amount of 100; the writer has to drop it, because there is no
    // second account left.
    TransactionStore::update(*m_db, id, input);
    QCOMPARE(TransactionStore::load(*m_db, id)->receivedAmount, std::nullopt);
}

// The test needs no display, hence the guiless main. The moc file is included because the Q_OBJECT
// class is declared in this source file.
QTEST_GUILESS_MAIN(TestUnitBalances)
#include "tst_unitbalances.moc"
