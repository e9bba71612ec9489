/*
 * Checks the exact output, error text and exit code of the reminders command. init() gives each
 * test a new data folder with three reminders, and runCli() points the program at that folder
 * through CliRun::environmentOf(). Printed rows go with exit code 0, an empty result with 1 and a
 * wrong option with 2.
 */
#include "CliRun.h"
#include "TestEnv.h"
#include "core/AddReminder.h"
#include "db/Database.h"

#include <QTest>

#include <memory>

// reminders of the built kelvaro-cli. The command reads the real clock, so the reminders lie
// far in the past (due) or far in the future (waiting), whatever the day the test runs.
class TestCliReminders : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void dueAndAll();
    void nothingDueIsAnEmptyResult();
    void unknownOption();

private:
    using Run = CliRun::Result;
    Run runCli(const QStringList &arguments) const;

    std::unique_ptr<TestEnv> m_env;
};

void TestCliReminders::init()
{
    m_env = std::make_unique<TestEnv>();
    // A local connection: it goes out of scope before a test starts the program on the same
    // folder.
    Database db;
    m_env->openDatabase(db);
    addReminder(db, QStringLiteral("چک شماره 12"), QStringLiteral("2"), QStringLiteral("4"),
                QStringLiteral("2999/01/01"), QStringLiteral("08:00:00"), QStringLiteral("2377/10/11"));
    // The tab in this title must not reach the output, where tabs separate the columns; the
    // expected line has a space in its place.
    addReminder(db, QStringLiteral("قسط شماره 2\tوام"), QStringLiteral("1"), QStringLiteral("1"),
                QStringLiteral("2010/07/27"), QStringLiteral("09:30:00"), QStringLiteral("1389/05/10"));
    addReminder(db, QStringLiteral("قسط شماره 1 وام"), QStringLiteral("1"), QStringLiteral("1"),
                QStringLiteral("2010/07/27"), QStringLiteral("09:00:00"), QStringLiteral("1389/05/10"));
}

void TestCliReminders::cleanup()
{
    m_env.reset();
}

TestCliReminders::Run TestCliReminders::runCli(const QStringList &arguments) const
{
    return CliRun::run(arguments, CliRun::environmentOf(*m_env));
}

void TestCliReminders::dueAndAll()
{
    // By RemDate, then RemTime: the reminder written last comes first.
    const QString due = QStringLiteral("3\t2010/07/27\t09:00:00\t1389/05/10\t1\tقسط شماره 1 وام\n"
                                       "2\t2010/07/27\t09:30:00\t1389/05/10\t1\tقسط شماره 2 وام\n");
    const Run now = runCli({QStringLiteral("reminders")});
    QCOMPARE(now.err, QString());
    QCOMPARE(now.out, due);
    QCOMPARE(now.exitCode, 0);

    const Run all = runCli({QStringLiteral("reminders"), QStringLiteral("--all")});
    QCOMPARE(all.out, due + QStringLiteral("1\t2999/01/01\t08:00:00\t2377/10/11\t2\tچک شماره 12\n"));
    QCOMPARE(all.exitCode, 0);
}

void TestCliReminders::nothingDueIsAnEmptyResult()
{
    {
        Database db;
        m_env->openDatabase(db);
        // RemDate is compared as text. "2010/07/27" sorts before "2999", while "2999/01/01" sorts
        // after its own prefix and stays, so the result is empty although a waiting reminder is
        // still in the table.
        db.exec(QStringLiteral("DELETE FROM Reminders WHERE RemDate < '2999'"));
    }
    const Run run = runCli({QStringLiteral("reminders")});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.out, QString());
    // An empty result is told by the exit code alone; both output streams stay empty.
    QCOMPARE(run.exitCode, 1);
}

void TestCliReminders::unknownOption()
{
    const Run run = runCli({QStringLiteral("reminders"), QStringLiteral("--due")});
    QCOMPARE(run.err, QStringLiteral("طرز استفاده: kelvaro-cli reminders [--all]\n"));
    QCOMPARE(run.out, QString());
    QCOMPARE(run.exitCode, 2);
}

QTEST_GUILESS_MAIN(TestCliReminders)
#include "tst_cli_reminders.moc"
