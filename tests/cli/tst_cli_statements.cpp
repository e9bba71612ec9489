/*
 * Runs the import-statement command on bank statements in CSV form and checks a printed line per
 * row, the saved transactions and the refusals. As in the SMS tests, init() fills a new folder and
 * keeps m_db open beside the program, and the fixture's single transaction makes 1 the count for
 * "nothing saved". The exit code is 0 when rows were usable and 2 for a refusal.
 */
#include "../core/sms/SmsFixture.h"
#include "../core/statements/StatementFixture.h"
#include "CliRun.h"
#include "TestEnv.h"
#include "core/DataFolder.h"
#include "core/InstanceLock.h"
#include "db/Database.h"

#include <QFile>
#include <QSqlQuery>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// kelvaro-cli import-statement as a household's script runs it on the month's statement: a line
// per row, the new rows saved once, a mapping given once and then kept, and the refusals.
class TestCliStatements : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void dryRunPrintsEachRow();
    void importSavesTheNewRowsOnce();
    void givenMappingIsKeptForTheLayout();
    void refusals_data();
    void refusals();
    void refusedWhileTheWindowIsOpen();
    void dollarStatementKeepsItsCents();

private:
    QString writeFile(const QString &name, const QByteArray &bytes) const;
    int transactionCount();
    CliRun::Result runCli(const QStringList &arguments) const
    {
        return CliRun::run(arguments, CliRun::environmentOf(*m_env));
    }

    std::unique_ptr<TestEnv> m_env;
    // Declared after m_env, so the connection is also destroyed before the folder if cleanup() did
    // not run.
    std::unique_ptr<Database> m_db;
    QString m_csv;
};

namespace {
// The cells are date, type (0 paid out, 1 paid in), amount, balance, state and description. The
// balances follow from the amounts, as in 10700000 - 5000 = 10695000. The comma in the first
// description must not split it, and a skipped row is named by its number.
const QString MonthLines = u"ok\t1405/01/02\t0\t300000\t9700000\tnew\tخرید فروشگاه رفاه, شعبه 2\n"
                           "ok\t1405/01/03\t1\t1000000\t10700000\tnew\tواریز حقوق فروردین\n"
                           "ok\t1405/01/04\t0\t5000\t10695000\tnew\tکارمزد\n"
                           "skip\tسطر 10: تاریخ ندارد\n"_s;
} // namespace

void TestCliStatements::init()
{
    m_env = std::make_unique<TestEnv>();
    m_db = std::make_unique<Database>();
    m_env->openDatabase(*m_db);
    SmsFixture::fill(*m_db);
    m_csv = writeFile(u"month.csv"_s, StatementFixture::bankCsv().toUtf8());
}

void TestCliStatements::cleanup()
{
    m_db.reset();
    m_env.reset();
}

QString TestCliStatements::writeFile(const QString &name, const QByteArray &bytes) const
{
    const QString path = m_env->filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) < 0)
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

int TestCliStatements::transactionCount()
{
    QSqlQuery query = m_db->exec(u"SELECT COUNT(*) FROM Transactions"_s);
    return query.next() ? query.value(0).toInt() : -1;
}

void TestCliStatements::dryRunPrintsEachRow()
{
    const CliRun::Result run = runCli({u"import-statement"_s, u"1"_s, m_csv, u"--dry-run"_s});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.out, MonthLines);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(transactionCount(), 1);
}

void TestCliStatements::importSavesTheNewRowsOnce()
{
    // The format is given here and left out in the second run; both must read the file alike, or
    // the rows would not be found again.
    CliRun::Result run = runCli({u"import-statement"_s, u"1"_s, m_csv, u"--format"_s, u"csv"_s});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.out, MonthLines + u"saved\t3\n"_s);
    // The fixture's transaction and the three usable rows.
    QCOMPARE(transactionCount(), 4);
    run = runCli({u"import-statement"_s, u"1"_s, m_csv});
    QString stored = MonthLines;
    // The tabs on both sides keep the replacement to the state column.
    stored.replace(u"\tnew\t"_s, u"\tstored\t"_s);
    QCOMPARE(run.out, stored + u"saved\t0\n"_s);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(transactionCount(), 4);
}

void TestCliStatements::givenMappingIsKeptForTheLayout()
{
    const QString file = writeFile(u"plain.csv"_s, "When;What;Out;In\n1405/01/02;bread;30,000;\n"_ba);
    // The headings are unknown words, so without a mapping the command cannot tell the columns and
    // refuses, even for a dry run.
    CliRun::Result run = runCli({u"import-statement"_s, u"1"_s, file, u"--dry-run"_s});
    QCOMPARE(
        run.err,
        u"ستون تاریخ و مبلغ این فایل شناخته نشد؛ ستون‌ها را مشخص کنید.\n"_s);
    QCOMPARE(run.exitCode, 2);
    // Column numbers start at 1. The amounts are in tomans, ten rials each, so 30,000 is stored as
    // 300000; the file has no balance column and that cell stays empty.
    run = runCli({u"import-statement"_s, u"1"_s, file, u"--map"_s, u"date=1,desc=2,debit=3,credit=4"_s,
                  u"--tomans"_s});
    QCOMPARE(run.out, u"ok\t1405/01/02\t0\t300000\t\tnew\tbread\nsaved\t1\n"_s);
    // Another file with the same headings, so the mapping of the saving run is found again without
    // --map. The toman setting is not carried over: 2,000 stays 2000, and in the In column it
    // becomes type 1.
    const QString next = writeFile(u"next.csv"_s, "When;What;Out;In\n1405/01/09;milk;;2,000\n"_ba);
    run = runCli({u"import-statement"_s, u"1"_s, next, u"--dry-run"_s});
    QCOMPARE(run.out, u"ok\t1405/01/09\t1\t2000\t\tnew\tmilk\n"_s);
}

void TestCliStatements::refusals_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("err");
    QTest::newRow("unknown format") << QStringList{u"--format"_s, u"pdf"_s} << u"قالب «pdf» شناخته نیست.\n"_s;
    QTest::newRow("unknown encoding")
        << QStringList{u"--encoding"_s, u"latin1"_s} << u"کدگذاری «latin1» شناخته نیست.\n"_s;
    // A date column alone is not enough; the mapping must name an amount column too.
    QTest::newRow("map without amount")
        << QStringList{u"--map"_s, u"date=1"_s}
        << u"نگاشت ستون‌ها «date=1» خوانده نشد؛ مانند date=1,desc=3,debit=5,credit=6 با ستون تاریخ و مبلغ.\n"_s;
    // The file is a CSV, so forcing the workbook format must end in an error and not in a guess.
    QTest::newRow("not a workbook") << QStringList{u"--format"_s, u"xlsx"_s}
                                    << u"فایل اکسل آسیب دیده است یا کارپوشه اکسل (xlsx) نیست.\n"_s;
}

void TestCliStatements::refusals()
{
    QFETCH(QStringList, arguments);
    // The options are added to a call that works without them, so the refusal comes from the
    // option under test.
    const CliRun::Result run = runCli(QStringList{u"import-statement"_s, u"1"_s, m_csv} + arguments);
    // QTEST compares directly with the data column of that name, which is why err is not fetched
    // above.
    QTEST(run.err, "err");
    QCOMPARE(run.out, QString());
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(transactionCount(), 1);
}

void TestCliStatements::dollarStatementKeepsItsCents()
{
    // The bank account in dollars, opened with 100.00.
    SmsFixture::keepBankInDollars(*m_db);
    // Makes the opening fit the statement: 100 - 12.50 = 87.50 and 87.50 - 0.40 = 87.10.
    m_db->exec(u"UPDATE Transactions SET TransAmount = 100 WHERE TransId = 1"_s);
    const QString file = writeFile(u"dollars.csv"_s, "تاریخ,شرح,مبلغ,مانده\n1405/01/02,a,-12.50,87.50\n"
                                                     "1405/01/03,b,-0.40,87.10\n"_ba);
    // A single signed amount column: the minus sign becomes type 0 and the amount is printed
    // without sign or closing zeros, 12.50 as 12.5.
    const QString lines = u"ok\t1405/01/02\t0\t12.5\t87.5\tnew\ta\nok\t1405/01/03\t0\t0.4\t87.1\tnew\tb\n"_s;
    CliRun::Result run = runCli({u"import-statement"_s, u"1"_s, file});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.out, lines + u"saved\t2\n"_s);
    QCOMPARE(run.exitCode, 0);
    QSqlQuery query =
        m_db->exec(u"SELECT TransAmount FROM Transactions WHERE TransId > 1 ORDER BY TransId"_s);
    QList<double> stored;
    while (query.next())
        stored << query.value(0).toDouble();
    // The fractions reach the table as they are, neither rounded to whole dollars nor turned into
    // cents.
    QCOMPARE(stored, (QList<double>{12.5, 0.4}));

    // Tomans are for a rial account only.
    run = runCli({u"import-statement"_s, u"1"_s, file, u"--tomans"_s});
    QCOMPARE(
        run.err,
        u"مبلغ‌های این حساب به «دلار» است؛ تومان فقط برای حساب ریالی است.\n"_s);
    QCOMPARE(run.exitCode, 2);
    // The opening and the two rows of the first run; the refused second run added none.
    QCOMPARE(transactionCount(), 3);
}

void TestCliStatements::refusedWhileTheWindowIsOpen()
{
    InstanceLock window(dataFolder());
    // Without the lock in hand the refusal below would prove nothing about an open window.
    QCOMPARE(window.acquire(), InstanceLock::Result::Acquired);
    const CliRun::Result run = runCli({u"import-statement"_s, u"1"_s, m_csv});
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QString());
    QCOMPARE(transactionCount(), 1);
}

QTEST_GUILESS_MAIN(TestCliStatements)
#include "tst_cli_statements.moc"
