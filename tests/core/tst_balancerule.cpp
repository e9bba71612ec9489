// One balance rule for every reader: on a random household the ledger's running balance, the
// balance before a date (monthly totals filled at once and kept by triggers), and an
// independent sum of the rows in this test must all tell the same balance for the same moment.
#include "TestEnv.h"
#include "calendar/SolarHijriCalendar.h"
#include "core/AccountBalance.h"
#include "core/BalanceMonthTotals.h"
#include "core/ledger/Ledger.h"
#include "core/reference/Accounts.h"
#include "core/transactions/TransactionStore.h"
#include "db/Database.h"

#include <QHash>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTest>

#include <memory>

class TestBalanceRule : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void consecutiveRangesMeet();
    void monthlyTotalsAgreeWithARebuildAndTheLedger();

private:
    void buildHousehold(int transactions);
    QString randomDate();
    QString randomAccount(bool allowNone);
    double referenceBalanceAtEndOf(const QString &accountId, const QString &date);

    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<Database> m_db;
    QRandomGenerator m_random{14031405};
    QStringList m_accounts;
};

void TestBalanceRule::init()
{
    m_env = std::make_unique<TestEnv>();
    m_db = std::make_unique<Database>();
    m_env->openDatabase(*m_db);
    m_accounts.clear();
}

void TestBalanceRule::cleanup()
{
    m_db.reset();
    m_env.reset();
}

QString TestBalanceRule::randomDate()
{
    const int year = 1400 + m_random.bounded(4);
    const int month = 1 + m_random.bounded(12);
    const int day = 1 + m_random.bounded(daysInMonth(year, month, true));
    return QStringLiteral("%1/%2/%3")
        .arg(year)
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(day, 2, 10, QLatin1Char('0'));
}

QString TestBalanceRule::randomAccount(bool allowNone)
{
    if (allowNone && m_random.bounded(5) == 0)
        return QString();
    return m_accounts.at(m_random.bounded(int(m_accounts.size())));
}

// Twelve accounts of the three kinds, most with an opening balance (positive or negative, dated
// anywhere in the years), then payments, receipts and transfers through the writers, automatic
// rows among them, and a few rows with one account on both sides. Part of the rows are written
// after the monthly totals exist, then some are edited and deleted, so that the triggers carry
// the totals as much as the first fill does.
void TestBalanceRule::buildHousehold(int transactions)
{
    for (int i = 0; i < 12; ++i) {
        Accounts::AccountInput account;
        account.name = QStringLiteral("حساب %1").arg(i);
        account.accType = i % Accounts::KindCount;
        account.openingAmount = i % 4 == 3 ? 0 : 1000 * (1 + m_random.bounded(5000));
        account.openingNegative = i % 3 == 1;
        m_accounts << Accounts::insertAccount(*m_db, account, randomDate());
    }
    const auto write = [&](int count) {
        DbTransaction transaction(*m_db);
        for (int i = 0; i < count; ++i) {
            TransactionInput input;
            input.type = TransactionType(m_random.bounded(3));
            input.date = randomDate();
            input.amount = 100 * (1 + m_random.bounded(100000));
            input.title = QStringLiteral("ردیف %1").arg(i);
            const bool transfer = input.type == TransactionType::Transfer;
            input.payerId = randomAccount(!transfer && input.type != TransactionType::Payment);
            do
                input.receiverId = randomAccount(!transfer && input.type != TransactionType::Receipt);
            while (!input.receiverId.isEmpty() && input.receiverId == input.payerId);
            if (input.type == TransactionType::Payment && input.payerId.isEmpty())
                input.payerId =
                    m_accounts.first() == input.receiverId ? m_accounts.last() : m_accounts.first();
            if (i % 10 == 0)
                TransactionStore::insertAutomatic(*m_db, input);
            else
                TransactionStore::insert(*m_db, input);
        }
        // The writers refuse one account on both sides; older data and other programs may not.
        for (int i = 0; i < 5; ++i) {
            const QString account = randomAccount(false);
            m_db->exec(
                QStringLiteral("Insert Into Transactions (TransTitle, TransDate, TransAmount, AccIDPayer, "
                               "AccIdReceiver, TransType) Values ('خود', ?, ?, ?, ?, ?)"),
                {randomDate(), 700 + i, account.toLongLong(), account.toLongLong(), QString::number(i % 3)});
        }
        transaction.commit();
    };
    write(transactions / 2);
    BalanceMonthTotals::ensure(*m_db);
    write(transactions - transactions / 2);
    // Edits and deletes under the totals: new amounts, dates and sides, and rows gone. The writer
    // edits neither opening balances nor automatic rows.
    QSqlQuery ids = m_db->exec(QStringLiteral("Select TransId From Transactions Where TransId % 9 = 0 "
                                              "And TransId Not In (Select TransId From PayeeTrans) "
                                              "And IsAuto Is Null And TransTitle <> 'خود'"));
    QStringList edited;
    while (ids.next())
        edited << ids.value(0).toString();
    DbTransaction transaction(*m_db);
    for (const QString &id : edited) {
        std::optional<TransactionInput> input = TransactionStore::load(*m_db, id);
        QVERIFY(input.has_value());
        input->amount += 1;
        input->date = randomDate();
        std::swap(input->payerId, input->receiverId);
        if (input->type == TransactionType::Payment && input->payerId.isEmpty())
            input->type = TransactionType::Receipt;
        else if (input->type == TransactionType::Receipt && input->receiverId.isEmpty())
            input->type = TransactionType::Payment;
        TransactionStore::update(*m_db, id, *input);
    }
    m_db->exec(QStringLiteral("Delete From Transactions Where TransId % 29 = 13"));
    transaction.commit();
}

// The rule written out again, over the rows themselves: minus what the account paid, plus what it
// received, up to and including the date.
double TestBalanceRule::referenceBalanceAtEndOf(const QString &accountId, const QString &date)
{
    QSqlQuery query = m_db->exec(
        QStringLiteral(
            "Select AccIDPayer, AccIdReceiver, TransAmount From Transactions Where TransDate <= ?"),
        {date});
    double balance = 0;
    while (query.next()) {
        if (query.value(0).toString() == accountId)
            balance -= query.value(2).toDouble();
        if (query.value(1).toString() == accountId)
            balance += query.value(2).toDouble();
    }
    return balance;
}

void TestBalanceRule::consecutiveRangesMeet()
{
    buildHousehold(2400);
    QSqlQuery count = m_db->exec(QStringLiteral("Select Count(*) From Transactions"));
    QVERIFY(count.next() && count.value(0).toInt() >= 2000);

    // Whole months from before the first row to after the last, and ranges cut at random days.
    QStringList starts;
    for (int year = 1399; year <= 1404; ++year)
        for (int month = 1; month <= 12; ++month)
            starts << QStringLiteral("%1/%2/01").arg(year).arg(month, 2, 10, QLatin1Char('0'));
    for (int i = 0; i < 40; ++i)
        starts << randomDate();
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());

    for (const QString &account : std::as_const(m_accounts)) {
        for (qsizetype i = 0; i + 2 < starts.size(); ++i) {
            const QString end = dateToSolarHijriText(solarHijriTextToDate(starts.at(i + 1)).addDays(-1));
            const Ledger first = loadLedger(*m_db, account, starts.at(i), end);
            const Ledger next =
                loadLedger(*m_db, account, starts.at(i + 1),
                           dateToSolarHijriText(solarHijriTextToDate(starts.at(i + 2)).addDays(-1)));
            const double closing = first.rows.isEmpty() ? first.opening : first.rows.last().runningBalance;
            const QString where = QStringLiteral("account %1, %2 to %3").arg(account, starts.at(i), end);
            QVERIFY2(closing == next.opening, qPrintable(where));
            QVERIFY2(closing == accountBalanceAtEndOf(*m_db, account, end), qPrintable(where));
            QVERIFY2(closing == referenceBalanceAtEndOf(account, end), qPrintable(where));
        }
    }
}

// The rule is written once (BalanceRule.h) and used by the fill, the triggers, the balance query
// and the ledger: the totals kept by the triggers equal a fresh fill on another connection, and each
// month's total equals the sum of that month's ledger rows.
void TestBalanceRule::monthlyTotalsAgreeWithARebuildAndTheLedger()
{
    buildHousehold(600);
    const auto readTotals = [](Database &db) {
        QHash<QString, double> totals;
        QSqlQuery query = db.exec(QStringLiteral("Select AccId, Month, Amount From main.%1 Where Amount <> 0")
                                      .arg(BalanceMonthTotals::TableName));
        while (query.next())
            totals.insert(query.value(0).toString() + u' ' + query.value(1).toString(),
                          query.value(2).toDouble());
        return totals;
    };
    BalanceMonthTotals::ensure(*m_db);
    const QHash<QString, double> kept = readTotals(*m_db);
    Database fresh(QStringLiteral("fresh"));
    fresh.open(m_db->filePath());
    BalanceMonthTotals::rebuild(fresh);
    QCOMPARE(kept, readTotals(fresh));

    for (auto it = kept.cbegin(); it != kept.cend(); ++it) {
        const QStringList parts = it.key().split(u' ');
        const Ledger month = loadLedger(*m_db, parts.at(0), parts.at(1) + QStringLiteral("/01"),
                                        parts.at(1) + QStringLiteral("/31"));
        double sum = 0;
        for (const LedgerRow &row : month.rows)
            sum += row.remain;
        QVERIFY2(sum == it.value(), qPrintable(it.key()));
    }
}

QTEST_GUILESS_MAIN(TestBalanceRule)
#include "tst_balancerule.moc"
