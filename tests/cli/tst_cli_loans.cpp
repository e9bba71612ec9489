/*
 * Covers two commands: loan-schedule, which works out due dates from its arguments alone, and
 * loans, which lists stored loans with their instalments. init() only prepares an empty
 * environment, and the one test that needs loans opens the database and stores them itself. The
 * other tests call runCli() straight away and compare both output streams and the exit code, where
 * 0 means rows were printed, 1 an empty result and 2 a refusal.
 */
#include "CliRun.h"
#include "TestEnv.h"
#include "calendar/Clock.h"
#include "calendar/SolarHijriCalendar.h"
#include "core/loans/LoanStore.h"
#include "core/loans/LoanTermStore.h"
#include "core/reference/Accounts.h"
#include "db/Database.h"

#include <QTest>

#include <memory>

// loan-schedule and loans of the built kelvaro-cli, run on a data folder as a script would.
class TestCliLoans : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void schedule_data();
    void schedule();
    void scheduleRefusals_data();
    void scheduleRefusals();
    void loansWithTheirInstalments();
    void noLoansIsAnEmptyResult();

private:
    using Run = CliRun::Result;
    Run runCli(const QStringList &arguments) const;

    std::unique_ptr<TestEnv> m_env;
};

void TestCliLoans::init()
{
    m_env = std::make_unique<TestEnv>();
}

void TestCliLoans::cleanup()
{
    m_env.reset();
}

TestCliLoans::Run TestCliLoans::runCli(const QStringList &arguments) const
{
    return CliRun::run(arguments, CliRun::environmentOf(*m_env));
}

void TestCliLoans::schedule_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("printed");
    QTest::addColumn<int>("exitCode");

    // Without the option the first instalment falls one month after the loan date: 1389/03/10
    // gives 1389/04/10.
    QTest::newRow("four from 1389/03/10")
        << QStringList{"1389/03/10", "4", "2600000"}
        << "1\t1389/04/10\t2600000\n2\t1389/05/10\t2600000\n3\t1389/06/10\t2600000\n4\t1389/07/10\t2600000\n"
        << 0;
    // The option may stand before the other arguments and moves the first instalment to the loan
    // date itself. The amount is accepted with thousands separators and printed without them.
    QTest::newRow("first at receipt, option anywhere")
        << QStringList{"--first-at-receipt", "1389/03/10", "2", "2,600,000"}
        << "1\t1389/03/10\t2600000\n2\t1389/04/10\t2600000\n"
        << 0;
    // Shahrivar has 31 days but Mehr, Aban and Azar have 30, so day 31 becomes day 30 in each of
    // them.
    QTest::newRow("Persian digits, day 31 clamped")
        << QStringList{"۱۳۸۹/۰۶/۳۱", "۳", "۱۰۰۰"}
        << "1\t1389/07/30\t1000\n2\t1389/08/30\t1000\n3\t1389/09/30\t1000\n"
        << 0;
    QTest::newRow("fifteen digits printed whole")
        << QStringList{"1389/03/10", "1", "999999999999999"} << "1\t1389/04/10\t999999999999999\n"
        << 0;
    // A count of 0 is within the allowed range, so it gives an empty schedule and exit code 1, not
    // a message.
    QTest::newRow("no instalments") << QStringList{"1389/03/10", "0", "1000"} << QString() << 1;
}

void TestCliLoans::schedule()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, printed);
    QFETCH(int, exitCode);

    const Run run = runCli(QStringList{QStringLiteral("loan-schedule")} + arguments);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.out, printed);
    QCOMPARE(run.exitCode, exitCode);
}

void TestCliLoans::scheduleRefusals_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");

    // 1000 and -1 lie just outside the two ends of the range. The -1 must be reported as a bad
    // count and not taken for an unknown option.
    const QString countMessage = QStringLiteral("تعداد اقساط باید عددی از 0 تا 999 باشد");
    QTest::newRow("month 13") << QStringList{"1389/13/01", "4", "1000"} << 2
                              << "1389/13/01: " + InvalidDateTextMessage + "\n";
    QTest::newRow("1000 instalments")
        << QStringList{"1389/03/10", "1000", "1000"} << 2 << "1000: " + countMessage + "\n";
    QTest::newRow("negative count") << QStringList{"1389/03/10", "-1", "1000"} << 2
                                    << "-1: " + countMessage + "\n";
    // One more than 999999999999999, the largest amount that still has fifteen digits.
    QTest::newRow("amount of sixteen digits")
        << QStringList{"1389/03/10", "2", "1000000000000000"} << 2
        << "1000000000000000: مبلغ قسط باید عدد صحیح (ریال) و حداکثر 15 رقم باشد\n";
    QTest::newRow("missing amount") << QStringList{"1389/03/10", "4"} << 2
                                    << "طرز استفاده: kelvaro-cli loan-schedule LOAN_DATE COUNT AMOUNT "
                                       "[--first-at-receipt]\n";
}

void TestCliLoans::scheduleRefusals()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);

    const Run run = runCli(QStringList{QStringLiteral("loan-schedule")} + arguments);
    QCOMPARE(run.err, message);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.exitCode, exitCode);
}

void TestCliLoans::loansWithTheirInstalments()
{
    {
        // The inner block ends this connection before the command opens the same database.
        Database db;
        m_env->openDatabase(db);
        const QString bank = Accounts::insertAccount(db, {QStringLiteral("بانک"), {}, 2, 0, false});
        LoanInput input;
        input.title = QStringLiteral("وام مسکن");
        input.totalValue = 10000000;
        input.interestRate = 4;
        input.termCount = 3;
        input.loanDate = QStringLiteral("1389/03/10");
        input.totalPayBack = 10400000;
        // Despite its name, this is the amount each instalment is printed with. Three of them make
        // 10,500,000, so with one paid the loan line shows 3,500,000 paid and 7,000,000 left;
        // totalPayBack does not enter these figures.
        input.downPayment = 3500000;
        const QString first = LoanStore::insert(db, input);
        // Paid two days before it falls due on 1389/04/10; the term line shows both dates, while
        // unpaid terms leave the second one empty.
        LoanTermStore::pay(db, first, 1, QStringLiteral("1389/04/08"), bank);
        // The input is reused, so fields not set again, such as the loan date, carry over to the
        // second loan. The tab in the title must be printed as a space to keep the columns intact.
        input.title = QStringLiteral("قرض\tالحسنه");
        input.totalValue = 2000000;
        input.termCount = 1;
        input.downPayment = 2000000;
        // The single instalment is therefore due on 1389/03/10, the loan date, and not a month
        // later.
        input.firstAtReceipt = true;
        LoanStore::insert(db, input);
    }

    const Run run = runCli({QStringLiteral("loans")});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.out, QStringLiteral("loan\t1\tوام مسکن\t1389/03/10\t10000000\t1\t2\t3500000\t7000000\n"
                                     "term\t1\t1389/04/10\t3500000\t1389/04/08\n"
                                     "term\t2\t1389/05/10\t3500000\t\n"
                                     "term\t3\t1389/06/10\t3500000\t\n"
                                     "loan\t2\tقرض الحسنه\t1389/03/10\t2000000\t0\t1\t0\t2000000\n"
                                     "term\t1\t1389/03/10\t2000000\t\n"));
    QCOMPARE(run.exitCode, 0);
}

void TestCliLoans::noLoansIsAnEmptyResult()
{
    const Run run = runCli({QStringLiteral("loans")});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.out, QString());
    QCOMPARE(run.exitCode, 1);
}

QTEST_GUILESS_MAIN(TestCliLoans)
#include "tst_cli_loans.moc"
