/*
 * Each test writes its data through a Database in a block of its own, so that object is destroyed
 * before kelvaro-cli opens the same folder as a separate process. The output, the messages and the
 * exit status are then compared whole. Status 0 comes with lines, 1 with no output and no message,
 * and 2 with a message alone. runCli() takes its environment from m_env, so it depends on init()
 * having run.
 */
#include "CliRun.h"
#include "TestEnv.h"
#include "core/budget/BudgetLines.h"
#include "core/budget/BudgetYears.h"
#include "db/Database.h"

#include <QTest>

// kelvaro-cli budget on a data folder, as a script would run it: one line per expense group of
// the year in code order, the refusal of a year without a budget, and the empty result.
class TestCliBudget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void printsEveryExpenseGroup_data();
    void printsEveryExpenseGroup();
    void refusals_data();
    void refusals();
    void budgetWithoutExpenseGroupsIsEmpty();

private:
    using Run = CliRun::Result;
    Run runCli(const QStringList &arguments) const;

    std::unique_ptr<TestEnv> m_env;
};

void TestCliBudget::init()
{
    m_env = std::make_unique<TestEnv>();
}

void TestCliBudget::cleanup()
{
    m_env.reset();
}

TestCliBudget::Run TestCliBudget::runCli(const QStringList &arguments) const
{
    return CliRun::run(arguments, CliRun::environmentOf(*m_env));
}

// The three spellings share one expected text, so each must be read as the year 1403; "403" is
// completed to it.
void TestCliBudget::printsEveryExpenseGroup_data()
{
    QTest::addColumn<QString>("year");
    QTest::newRow("four digits") << "1403";
    QTest::newRow("three digits") << "403";
    QTest::newRow("Persian digits") << QStringLiteral("۱۴۰۳");
}

void TestCliBudget::printsEveryExpenseGroup()
{
    QFETCH(QString, year);
    {
        Database db;
        m_env->openDatabase(db);
        // The groups go in as 7, 3, 5, 9, so the order 3, 5, 7 of the output has to come from the
        // command and not from the order of insertion.
        const QString insertGroup = QStringLiteral(
            R"(INSERT INTO "Groups" (GrpCode, GrpTitle, GrpType, Parent) VALUES (?, ?, ?, ?))");
        db.exec(insertGroup, {7, QStringLiteral("پوشاک"), QStringLiteral("0"), 0});
        db.exec(insertGroup, {3, QStringLiteral("خوراک"), QStringLiteral("0"), 0});
        db.exec(insertGroup, {5, QStringLiteral("نان"), QStringLiteral("0"), 3});
        // The only group of type '1'; its absence from the expected lines shows that the command
        // leaves such groups out.
        db.exec(insertGroup, {9, QStringLiteral("حقوق"), QStringLiteral("1"), 0});
        const QString insertTransaction = QStringLiteral(
            "INSERT INTO Transactions (TransDate, TransAmount, GrpCode, TransType) VALUES (?, ?, ?, '0')");
        // These two dates lie on both sides of the year's end: 1,500,000 on the last day of 1403
        // counts, 900,000 on the first day of 1404 must not.
        db.exec(insertTransaction, {QStringLiteral("1403/12/30"), 1500000, 5});
        db.exec(insertTransaction, {QStringLiteral("1404/01/01"), 900000, 5});
        db.exec(insertTransaction, {QStringLiteral("1403/07/07"), 250000, 7});
        const QString id = BudgetYears::insertYear(db, 1403, 1405);
        // Period 1 is counted twelve times in the year, 12 x 100,000 = 1,200,000, while period 4
        // below leaves 5,000,000 as it is. Group 7 gets no line at all, so it prints an empty
        // period and a zero amount, and its 250,000 of use shows as -250,000 remaining.
        BudgetLines::saveLine(db, id, QStringLiteral("5"), QStringLiteral("1"), 100000);
        BudgetLines::saveLine(db, id, QStringLiteral("3"), QStringLiteral("4"), 5000000);
    }

    const Run run = runCli({QStringLiteral("budget"), year});
    // Compared first because QCOMPARE leaves the test on a failure: a refused run then shows its
    // message, not just a missing table.
    QCOMPARE(run.err, QString());
    // Code, path, period, amount, year's amount, used, remain; the parent counts its sub-group's
    // 1,500,000: 5,000,000 - 1,500,000 left.
    QCOMPARE(run.out.split(u'\n'),
             (QStringList{QStringLiteral("3\tخوراک\t4\t5000000\t5000000\t1500000\t3500000"),
                          QStringLiteral("5\tخوراک/نان\t1\t100000\t1200000\t1500000\t-300000"),
                          QStringLiteral("7\tپوشاک\t\t0\t\t250000\t-250000"), QString()}));
    QCOMPARE(run.exitCode, 0);
}

void TestCliBudget::refusals_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");

    QTest::newRow("year without a budget")
        << QStringList{"budget", "1402"} << 2 << QStringLiteral("برای سال 1402 بودجه ای ایجاد نشده است\n");
    QTest::newRow("not a year") << QStringList{"budget", "14x3"} << 2
                                << QStringLiteral(
                                       "14x3: سال وارد شده معتبر نمی‌باشد\n");
    QTest::newRow("letters only") << QStringList{"budget", "abc"} << 2
                                  << QStringLiteral(
                                         "abc: سال وارد شده معتبر نمی‌باشد\n");
    QTest::newRow("no year") << QStringList{"budget"} << 2
                             << QStringLiteral("طرز استفاده: kelvaro-cli budget YEAR\n");
}

void TestCliBudget::refusals()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);

    {
        Database db;
        m_env->openDatabase(db);
        // A budget does exist for 1403, so the refusal of 1402 is about that year and not about a
        // folder without budgets.
        BudgetYears::insertYear(db, 1403, 1405);
    }
    const Run run = runCli(arguments);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err, message);
    QCOMPARE(run.exitCode, exitCode);
}

void TestCliBudget::budgetWithoutExpenseGroupsIsEmpty()
{
    {
        Database db;
        m_env->openDatabase(db);
        BudgetYears::insertYear(db, 1403, 1405);
    }
    const Run run = runCli({QStringLiteral("budget"), QStringLiteral("1403")});
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err, QString());
    // The year has a budget but nothing to list: status 1 and silence, where a year without a
    // budget gives 2 and a message.
    QCOMPARE(run.exitCode, 1);
}

QTEST_GUILESS_MAIN(TestCliBudget)
#include "tst_cli_budget.moc"
