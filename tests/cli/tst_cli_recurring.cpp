/*
 * Checks the recurring commands by their tab-separated output, their exit codes and the rows they
 * leave in the database. Each test starts from the same two stored rules and keeps its own
 * connection, m_db, open beside the command, so that count() can see what the other process
 * committed. The exit codes separate three outcomes: 0 for lines printed, 1 for nothing to print,
 * 2 for a refusal with a message. The posting tests depend on the order of their runs, as each run
 * finds the occurrences written by the one before.
 */
#include "CliRun.h"
#include "TestEnv.h"
#include "core/DataFolder.h"
#include "core/InstanceLock.h"
#include "core/recurring/RecurringDates.h"
#include "core/recurring/RecurringStore.h"
#include "db/Database.h"

#include <QProcess>
#include <QSqlQuery>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// kelvaro-cli recurring, recurring-dates and post-due as a cron job runs them, on the tests' today
// 1405/10/15: a rent written by hand (from 1405/08/01, on the 1st) and a salary written
// automatically (from 1405/07/25, on the 25th); neither schedule meets a Friday move.
class TestCliRecurring : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void listsEachRuleWithItsNextDateAndDueCount();
    void datesOfASchedule_data();
    void datesOfASchedule();
    void postDueWritesTheAutomaticOnesOnce();
    void dryRunWritesNothing();
    void killedBetweenTwoPostsWritesNothingTwice();
    void postRefusedWhileTheWindowIsOpen();

private:
    CliRun::Result runCli(const QStringList &arguments) const;
    int count(const QString &sql);

    // Declared before m_db: members are destroyed in reverse order, so the database goes before
    // its folder even without cleanup().
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<Database> m_db;
};

namespace {

// Builds a rule repeating on a fixed day of the month, with the repeat interval and the end left
// at their defaults. A payment goes from payee 1 to payee 2; a receipt names payee 1 as receiver
// and leaves the payer empty. Both ids must exist in Payees, which init() fills first.
RecurringRule monthly(const QString &title, TransactionType type, double amount, const QString &start,
                      int day)
{
    RecurringRule rule;
    rule.transaction.type = type;
    rule.transaction.title = title;
    rule.transaction.amount = amount;
    if (type == TransactionType::Payment) {
        rule.transaction.payerId = u"1"_s;
        rule.transaction.receiverId = u"2"_s;
    } else {
        rule.transaction.receiverId = u"1"_s;
    }
    rule.schedule.start = start;
    rule.schedule.monthDay = RecurringMonthDay::FixedDay;
    rule.schedule.day = day;
    return rule;
}

// The salary's three occurrences up to today, each with the transaction it became.
const QString SalaryWritten = u"2\t1405/07/25\t30000000\t1\n"
                              "2\t1405/08/25\t30000000\t2\n"
                              "2\t1405/09/25\t30000000\t3\n"_s;

} // namespace

void TestCliRecurring::init()
{
    m_env = std::make_unique<TestEnv>();
    m_db = std::make_unique<Database>();
    m_env->openDatabase(*m_db);
    m_db->exec(u"INSERT INTO Payees (PayeeID, Name, AccType) VALUES (1, 'بانک', '2'), (2, 'موجر', '0')"_s);
    // The order of the two inserts fixes the ids the tests expect: the rent is rule 1 and the
    // salary rule 2.
    RecurringStore::insert(*m_db,
                           monthly(u"اجارهٔ خانه"_s, TransactionType::Payment, 12000000, u"1405/08/01"_s, 1));
    RecurringRule salary = monthly(u"حقوق"_s, TransactionType::Receipt, 30000000, u"1405/07/25"_s, 25);
    salary.automatic = true;
    RecurringStore::insert(*m_db, salary);
}

// The connection is released before the environment whose database it has open.
void TestCliRecurring::cleanup()
{
    m_db.reset();
    m_env.reset();
}

CliRun::Result TestCliRecurring::runCli(const QStringList &arguments) const
{
    return CliRun::run(arguments, CliRun::environmentOf(*m_env));
}

// Gives the first column of the first row, or -1 if the query yields no row, a value that matches
// no expected count.
int TestCliRecurring::count(const QString &sql)
{
    QSqlQuery query = m_db->exec(sql);
    return query.next() ? query.value(0).toInt() : -1;
}

void TestCliRecurring::listsEachRuleWithItsNextDateAndDueCount()
{
    // By title: اجاره before حقوق. The rent's 08/01, 09/01 and 10/01 are due; its next is 11/01.
    CliRun::Result run = runCli({u"recurring"_s});
    QCOMPARE(run.err, QString());
    // The columns are id, title, amount, next date and number due. The salary's 07/25, 08/25 and
    // 09/25 have passed by 10/15, which makes 3, and 10/25 is next.
    QCOMPARE(run.out, u"1\tاجارهٔ خانه\t12000000\t1405/11/01\t3\n2\tحقوق\t30000000\t1405/10/25\t3\n"_s);
    QCOMPARE(run.exitCode, 0);
    // The date is typed in Persian digits. An occurrence on the given day counts both as due and
    // as next: the salary goes from 3 to 4 due while its next date stays 10/25.
    run = runCli({u"recurring"_s, u"۱۴۰۵/۱۰/۲۵"_s});
    QCOMPARE(run.out, u"1\tاجارهٔ خانه\t12000000\t1405/11/01\t3\n2\tحقوق\t30000000\t1405/10/25\t4\n"_s);
    run = runCli({u"recurring"_s, u"1405/13/01"_s});
    QCOMPARE(run.exitCode, 2);
    QVERIFY(!run.err.isEmpty());
}

// A schedule is given as start, interval, unit and options, a stored one as its rule id; in both
// forms the last two arguments are the first and last day of the range to list.
void TestCliRecurring::datesOfASchedule_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("out");
    QTest::addColumn<int>("exitCode");
    // Without --day the day comes from the start, here 31. Months 10 and 11 have 30 days, and so
    // does month 12 in the leap year 1403, so each date is cut to 30.
    QTest::newRow("day 31 of the start, leap Esfand")
        << QStringList{u"1403/01/31"_s, u"1"_s, u"months"_s, u"1403/10/01"_s, u"1403/12/30"_s}
        << u"1403/10/30\n1403/11/30\n1403/12/30\n"_s << 0;
    // In 1404 month 12 has 29 days. The next date is 31 again, so a cut in one month does not
    // carry over to the following ones.
    QTest::newRow("--day 31 over a common Esfand")
        << QStringList{u"1404/11/01"_s, u"1"_s,          u"months"_s,    u"--day"_s,
                       u"31"_s,         u"1404/11/01"_s, u"1405/01/31"_s}
        << u"1404/11/30\n1404/12/29\n1405/01/31\n"_s << 0;
    // The start, 11/01, is itself moved to the month's end, 11/30, and counts as the first of the
    // three.
    QTest::newRow("--last-day --count")
        << QStringList{u"1403/11/01"_s, u"1"_s, u"months"_s,     u"--last-day"_s,
                       u"--count"_s,    u"3"_s, u"1403/01/01"_s, u"1405/01/01"_s}
        << u"1403/11/30\n1403/12/30\n1404/01/31\n"_s << 0;
    // 1404/01/01 is a Friday and moves to 01/02, where the daily schedule already has an
    // occurrence; that date is listed once.
    QTest::newRow("--friday after, every day")
        << QStringList{u"1404/01/01"_s, u"1"_s,          u"days"_s,       u"--friday"_s,  u"after"_s,
                       u"--until"_s,    u"1404/01/04"_s, u"1404/01/01"_s, u"1404/12/29"_s}
        << u"1404/01/02\n1404/01/03\n1404/01/04\n"_s << 0;
    // The same Friday moved back lands on 1403/12/30, in the year before the schedule's start. The
    // range begins early enough to include it and ends before the next yearly date.
    QTest::newRow("--friday before, yearly")
        << QStringList{u"1404/01/01"_s, u"1"_s,          u"years"_s,     u"--friday"_s,
                       u"before"_s,     u"1403/01/01"_s, u"1404/06/01"_s}
        << u"1403/12/30\n"_s << 0;
    QTest::newRow("a stored rule") << QStringList{u"1"_s, u"1405/08/01"_s, u"1405/10/01"_s}
                                   << u"1405/08/01\n1405/09/01\n1405/10/01\n"_s << 0;
    QTest::newRow("none in the range")
        << QStringList{u"1"_s, u"1405/08/02"_s, u"1405/08/30"_s} << QString() << 1;
    QTest::newRow("unknown rule") << QStringList{u"9"_s, u"1405/08/02"_s, u"1405/08/30"_s} << QString() << 2;
    QTest::newRow("every 0") << QStringList{u"1404/01/01"_s, u"0"_s, u"months"_s, u"1404/01/01"_s,
                                            u"1404/02/01"_s}
                             << QString() << 2;
    QTest::newRow("unknown unit") << QStringList{u"1404/01/01"_s, u"1"_s, u"fortnights"_s, u"1404/01/01"_s,
                                                 u"1404/02/01"_s}
                                  << QString() << 2;
    QTest::newRow("--friday sideways")
        << QStringList{u"1404/01/01"_s, u"1"_s,          u"days"_s,      u"--friday"_s,
                       u"sideways"_s,   u"1404/01/01"_s, u"1404/02/01"_s}
        << QString() << 2;
}

void TestCliRecurring::datesOfASchedule()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, out);
    QFETCH(int, exitCode);
    arguments.prepend(u"recurring-dates"_s);
    const CliRun::Result run = runCli(arguments);
    QCOMPARE(run.out, out);
    QCOMPARE(run.exitCode, exitCode);
    // Standard error has text exactly when the exit code is 2; an empty range, code 1, stays
    // silent.
    QCOMPARE(run.err.isEmpty(), exitCode != 2);
}

void TestCliRecurring::postDueWritesTheAutomaticOnesOnce()
{
    CliRun::Result run = runCli({u"post-due"_s});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.out, SalaryWritten);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(count(u"SELECT Count(*) FROM Transactions WHERE TransAmount = 30000000 AND TransType = '1'"_s),
             3);

    // A second run finds the three occurrences already posted: it prints nothing, exits with 1 and
    // adds no row.
    run = runCli({u"post-due"_s});
    QCOMPARE(run.out, QString());
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(count(u"SELECT Count(*) FROM Transactions"_s), 3);

    // The rent waits for the user; the salary's next comes on the 25th.
    run = runCli({u"post-due"_s, u"1405/10/25"_s});
    QCOMPARE(run.out, u"2\t1405/10/25\t30000000\t4\n"_s);
    QCOMPARE(count(u"SELECT Count(*) FROM Transactions"_s), 4);
}

void TestCliRecurring::dryRunWritesNothing()
{
    const CliRun::Result run = runCli({u"post-due"_s, u"--dry-run"_s});
    // The lines are those of a real run except for the last column, the transaction id, which is
    // empty because no transaction exists.
    QCOMPARE(run.out, u"2\t1405/07/25\t30000000\t\n2\t1405/08/25\t30000000\t\n2\t1405/09/25\t30000000\t\n"_s);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(count(u"SELECT Count(*) FROM Transactions"_s), 0);
    // The record of posted occurrences must stay empty too; an entry there without its transaction
    // would be an occurrence lost to later runs.
    QCOMPARE(count(u"SELECT Count(*) FROM RecurringPosted"_s), 0);
}

void TestCliRecurring::killedBetweenTwoPostsWritesNothingTwice()
{
    QProcessEnvironment environment = CliRun::environmentOf(*m_env);
    // Makes the program pause after a post, which gives the test a fixed point at which to kill
    // it.
    environment.insert(u"KVR_TEST_HOLD_AFTER_POST"_s, u"1"_s);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(KVR_CLI_PATH), {u"post-due"_s});
    QVERIFY(process.waitForStarted());
    // The first occurrence is written and committed; the program now waits before the second.
    QByteArray first;
    // Output may arrive in pieces, so reading goes on to the first line end. If nothing comes for
    // 60 seconds the loop stops and the comparison below fails instead of hanging.
    while (!first.contains('\n') && process.waitForReadyRead(60000))
        first += process.readAllStandardOutput();
    QCOMPARE(QString::fromUtf8(first), u"2\t1405/07/25\t30000000\t1\n"_s);
    process.kill(); // SIGKILL: no clean-up of any kind
    QVERIFY(process.waitForFinished(60000));
    // A crash exit shows that the program was still running when killed and had not ended by
    // itself.
    QCOMPARE(process.exitStatus(), QProcess::CrashExit);
    QCOMPARE(count(u"SELECT Count(*) FROM Transactions"_s), 1);

    const CliRun::Result again = runCli({u"post-due"_s});
    QCOMPARE(again.err, QString());
    // The run takes up at the second occurrence, and its ids go on from the committed row: 2 and
    // 3.
    QCOMPARE(again.out, u"2\t1405/08/25\t30000000\t2\n2\t1405/09/25\t30000000\t3\n"_s);
    QCOMPARE(count(u"SELECT Count(*) FROM Transactions"_s), 3);
    // Three rows on three different dates: none was skipped and none written twice.
    QCOMPARE(count(u"SELECT Count(DISTINCT TransDate) FROM Transactions"_s), 3);
    QCOMPARE(runCli({u"post-due"_s}).exitCode, 1);
}

void TestCliRecurring::postRefusedWhileTheWindowIsOpen()
{
    // Holds the data folder's lock from the test's own process, as an open window would, until the
    // test returns.
    InstanceLock window(dataFolder());
    QCOMPARE(window.acquire(), InstanceLock::Result::Acquired);
    CliRun::Result run = runCli({u"post-due"_s});
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err,
             u"برنامه کنترل و مدیریت پول هم اکنون باز است؛ برای تغییر اطلاعات ابتدا آن را ببندید.\n"_s);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(count(u"SELECT Count(*) FROM Transactions"_s), 0);
    // Reading runs beside the window.
    run = runCli({u"post-due"_s, u"--dry-run"_s});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(runCli({u"recurring"_s}).exitCode, 0);
}

QTEST_GUILESS_MAIN(TestCliRecurring)
#include "tst_cli_recurring.moc"
