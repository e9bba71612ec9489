/*
 * Runs the report command for one month over a filled database and compares its tab-separated
 * lines, its empty answer, its refusals and the text of its PDF. initTestCase() fills the data
 * folder once and all cases share it through m_env, so a case that changed the database would
 * change the results of those after it. The _data() functions supply the arguments and expected
 * texts for rows() and refusals(). Exit code 0 stands for a report with rows, 1 for an empty one
 * and 2 for refused arguments.
 */
#include "../core/reports/ReportFixture.h"
#include "CliRun.h"
#include "TestEnv.h"
#include "core/reports/ReportTexts.h"
#include "db/Database.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

using namespace ReportFixture;

// kelvaro-cli report, run on the fixture's data folder (ReportFixture.h) as a script would. The
// expected lines are the fixture's Mordad worked out by hand.
class TestCliReports : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void rows_data();
    void rows();
    void emptyResult();
    void refusals_data();
    void refusals();
    void pdfOfTheStatement();

private:
    using Run = CliRun::Result;
    Run runCli(const QStringList &arguments) const;

    // Owns the data folder from initTestCase() to cleanupTestCase(). runCli() and the PDF paths
    // dereference it, so it must be set before the first case.
    std::unique_ptr<TestEnv> m_env;
};

void TestCliReports::initTestCase()
{
    // Nothing here writes: one data folder serves every case.
    m_env = std::make_unique<TestEnv>();
    Database db;
    m_env->openDatabase(db);
    fill(db);
    const QString runtime = m_env->filePath(QStringLiteral("runtime"));
    QVERIFY(QDir().mkpath(runtime));
    // mkpath() leaves the rights to the umask. Qt prints a warning when the runtime folder is open
    // to others, and that would spoil the exact comparison of stderr in emptyResult().
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestCliReports::cleanupTestCase()
{
    m_env.reset();
}

TestCliReports::Run TestCliReports::runCli(const QStringList &arguments) const
{
    QProcessEnvironment environment = CliRun::environmentOf(*m_env);
    // --pdf starts the GUI library, which wants a private runtime folder.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_env->filePath(QStringLiteral("runtime")));
    return CliRun::run(arguments, environment);
}

void TestCliReports::rows_data()
{
    // The report's name, followed by its condition where it takes one, such as a member, tag,
    // account or group. rows() adds the word before it and the range after it.
    QTest::addColumn<QStringList>("name");
    QTest::addColumn<QStringList>("lines");

    const QString t = QStringLiteral("\t");
    // The cells are date, payer, receiver, title, group and amount. The total is 250000 + 120000 +
    // 80000 = 450000, so the row whose payer and group are gone still counts.
    QTest::newRow("extra-expenses") << QStringList{"extra-expenses"}
                                    << QStringList{
                                           "1403/05/10\t" + Bank + t + Shop + "\tتراکنش 5\tمیوه\t250000",
                                           "1403/05/15\t" + Bank + t + Shop + "\tتراکنش 7\tمیوه\t120000",
                                           // payer and group deleted
                                           "1403/05/16\t\t" + Shop + "\tتراکنش 8\t\t80000", "total\t450000"};
    QTest::newRow("necessary-expenses")
        << QStringList{"necessary-expenses"}
        << QStringList{"1403/05/12\t" + Cash + t + Shop + "\tتراکنش 6\tنان\t50000",
                       "1403/05/20\t" + Bank + t + Shop + "\tتراکنش 10\tبهداشت\t70000", "total\t120000"};
    // The member's income is listed with her payment.
    QTest::newRow("family") << QStringList{"family", "1"}
                            << QStringList{"1403/05/03\t\t" + Bank + "\tتراکنش 3\tحقوق\t2000000",
                                           "1403/05/10\t" + Bank + t + Shop + "\tتراکنش 5\tمیوه\t250000",
                                           "total\t2250000"};
    // The id is given as a Persian digit and must be read as 2. Empty payer and group cells keep
    // their tabs, so the amount stays in the same column.
    QTest::newRow("tag, Persian digits")
        << QStringList{"tag", "۲"}
        << QStringList{"1403/05/16\t\t" + Shop + "\tتراکنش 8\t\t80000", "total\t80000"};
    // The cells after the name are paid, received, and received minus paid: for the bank 2600000 -
    // 1440000 = 1160000. The first cell is a row number and not the account's id, since the bank
    // is 2 here but account 1 in the statement below. The total line sums paid and received and
    // gives no balance.
    QTest::newRow("balances") << QStringList{"balances"}
                              << QStringList{"1\t" + Ahmad + "\t30000\t0\t-30000",
                                             "2\t" + Bank + "\t1440000\t2600000\t1160000",
                                             "3\t" + Cash + "\t90000\t1000000\t910000",
                                             "4\t" + Shop + "\t0\t600000\t600000", "total\t1560000\t4200000"};
    // The last cell is the running balance. It starts from the opening row and each row takes off
    // the paid cell and adds the received one: 4700000 + 2000000 = 6700000, then 6700000 - 1000000
    // = 5700000. The total line leaves the opening balance out, so 4700000 - 1440000 + 2600000
    // gives the final 5860000.
    QTest::newRow("statement")
        << QStringList{"statement", "1"}
        << QStringList{"\t\t\tمانده حساب تا تاریخ: 1403/05/01\t\t\t\t4700000",
                       "1403/05/03\t\t" + Bank + "\tتراکنش 3\tحقوق\t0\t2000000\t6700000",
                       // the transfer out is paid money
                       "1403/05/10\t" + Bank + t + Cash + "\tتراکنش 4\t\t1000000\t0\t5700000",
                       "1403/05/10\t" + Bank + t + Shop + "\tتراکنش 5\tمیوه\t250000\t0\t5450000",
                       "1403/05/15\t" + Bank + t + Shop + "\tتراکنش 7\tمیوه\t120000\t0\t5330000",
                       "1403/05/18\t\t" + Bank + "\tتراکنش 9\tپاداش\t0\t500000\t5830000",
                       "1403/05/20\t" + Bank + t + Shop + "\tتراکنش 10\tبهداشت\t70000\t0\t5760000",
                       "1403/05/22\t" + Cash + t + Bank + "\tتراکنش 13\tخوراک\t0\t40000\t5800000",
                       "1403/05/26\t\t" + Bank + "\tتراکنش 15\tنان\t0\t60000\t5860000",
                       "total\t1440000\t2600000"};
    // No balance before the range: no opening row.
    QTest::newRow("statement without opening row")
        << QStringList{"statement", "2"}
        << QStringList{"1403/05/10\t" + Bank + t + Cash + "\tتراکنش 4\t\t0\t1000000\t1000000",
                       "1403/05/12\t" + Cash + t + Shop + "\tتراکنش 6\tنان\t50000\t0\t950000",
                       "1403/05/22\t" + Cash + t + Bank + "\tتراکنش 13\tخوراک\t40000\t0\t910000",
                       "total\t90000\t1000000"};
    // A sub-group is named by its path, parent/child, and has a total of its own. The parent's
    // 2000000 does not include the child's 500000; they meet only in the last line, 2500000.
    QTest::newRow("income-groups") << QStringList{"income-groups"}
                                   << QStringList{"حقوق\t1403/05/03\t\t" + Bank + "\tتراکنش 3\t2000000",
                                                  "group-total\tحقوق\t2000000",
                                                  "حقوق/پاداش\t1403/05/18\t\t" + Bank + "\tتراکنش 9\t500000",
                                                  "group-total\tحقوق/پاداش\t500000", "total\t2500000"};
    // Group 10 limits the report to that group and its sub-groups, so expenses of other groups in
    // the month are missing. The total is 40000 + 250000 + 50000 = 340000.
    QTest::newRow("expense-groups of one top group")
        << QStringList{"expense-groups", "10"}
        << QStringList{"خوراک\t1403/05/22\t" + Cash + t + Bank + "\tتراکنش 13\t40000",
                       "group-total\tخوراک\t40000",
                       "خوراک/میوه\t1403/05/10\t" + Bank + t + Shop + "\tتراکنش 5\t250000",
                       "group-total\tخوراک/میوه\t250000",
                       "خوراک/نان\t1403/05/12\t" + Cash + t + Shop + "\tتراکنش 6\t50000",
                       "group-total\tخوراک/نان\t50000",
                       "total\t340000"};
}

void TestCliReports::rows()
{
    QFETCH(QStringList, name);
    QFETCH(QStringList, lines);

    const Run run =
        runCli(QStringList{QStringLiteral("report")} + name + QStringList{MonthFrom, MonthTo, "--tsv"});
    QCOMPARE(run.err, QString());
    // join() puts line ends between the lines only; the added one demands that the last line is
    // ended too.
    QCOMPARE(run.out, lines.join(u'\n') + u'\n');
    QCOMPARE(run.exitCode, 0);
}

void TestCliReports::emptyResult()
{
    // آرش has an opening balance but nothing in Mordad.
    for (const QString &output : {QStringLiteral("--tsv"), QStringLiteral("--pdf")}) {
        QStringList arguments{"report", "statement", "4", MonthFrom, MonthTo, output};
        // --pdf needs a file name after it, while --tsv takes none.
        if (output == QLatin1String("--pdf"))
            arguments << m_env->filePath(QStringLiteral("empty.pdf"));
        const Run run = runCli(arguments);
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, QString());
        // Unlike a report with rows, the empty one explains itself on stderr, with the same
        // message for both kinds of output.
        QCOMPARE(run.err, ReportTexts::EmptyResultMessage + u'\n');
    }
    // An empty report must not leave a PDF behind, not even a blank one.
    QVERIFY(!QFile::exists(m_env->filePath(QStringLiteral("empty.pdf"))));
}

void TestCliReports::refusals_data()
{
    QTest::addColumn<QStringList>("arguments");
    // The start of the expected error text. refusals() compares no further, so the rest of a
    // message may change without breaking a case.
    QTest::addColumn<QString>("message");

    const QString usage = QStringLiteral("طرز استفاده: kelvaro-cli report");
    QTest::newRow("unknown report") << QStringList{"report", "weekly", MonthFrom, MonthTo, "--tsv"} << usage;
    QTest::newRow("no output") << QStringList{"report", "balances", MonthFrom, MonthTo} << usage;
    // Without the member's id the first date would stand in the place of the condition. The next
    // case is the opposite: a condition for a report that takes none.
    QTest::newRow("member missing") << QStringList{"report", "family", MonthFrom, MonthTo, "--tsv"} << usage;
    QTest::newRow("condition too many")
        << QStringList{"report", "balances", "1", MonthFrom, MonthTo, "--tsv"} << usage;
    // There is no month 13. The message begins with the refused argument itself, which tells the
    // user which of the two dates is wrong.
    QTest::newRow("bad date") << QStringList{"report", "balances", "1403/13/01", MonthTo, "--tsv"}
                              << QStringLiteral("1403/13/01: ");
    QTest::newRow("unknown account") << QStringList{"report", "statement", "77", MonthFrom, MonthTo, "--tsv"}
                                     << QStringLiteral("طرف حسابی با کد 77 وجود ندارد");
    QTest::newRow("unknown member") << QStringList{"report", "family", "9", MonthFrom, MonthTo, "--tsv"}
                                    << QStringLiteral("عضو خانواده ای با کد 9 وجود ندارد");
    // 30 is an income group.
    QTest::newRow("group of the other kind")
        << QStringList{"report", "expense-groups", "30", MonthFrom, MonthTo, "--tsv"}
        << QStringLiteral("گروهی از این نوع با کد 30 وجود ندارد");
}

void TestCliReports::refusals()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    const Run run = runCli(arguments);
    // Code 2 keeps refused arguments apart from an empty report, which gives 1, so a script can
    // tell them apart without reading the text.
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QString());
    QVERIFY2(run.err.startsWith(message), qPrintable(run.err));
}

void TestCliReports::pdfOfTheStatement()
{
    const QString file = m_env->filePath(QStringLiteral("statement.pdf"));
    const Run run = runCli({"report", "statement", "1", MonthFrom, MonthTo, "--pdf", file});
    // Here stderr is shown when the run fails but is not compared, so output there alone does not
    // fail the case.
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QCOMPARE(run.out, QString());
    QProcess text;
    // The test needs pdftotext on the PATH; if it cannot be started, waitForFinished() returns
    // false and the case fails. The "-" sends the text to standard output instead of a file.
    text.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
    QVERIFY(text.waitForFinished(30000));
    // Text taken from a PDF may hold Arabic letters as presentation forms, one code per joined
    // shape. Form KC folds them back to the plain letters used in the strings below.
    QString content =
        QString::fromUtf8(text.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
    // Direction marks and white space depend on the layout, so they are removed and the searched
    // strings are written without spaces. The zero-width non-joiner U+200C is not in the set and
    // stays, as in the title searched below.
    content.remove(
        QRegularExpression(QStringLiteral("[\\x{200E}\\x{200F}\\x{202A}-\\x{202E}\\x{2066}-\\x{2069}\\s]")));
    QVERIFY(content.contains(QStringLiteral("صفحه1از1")));
    QVERIFY(content.contains(QStringLiteral("گزارشازپرداختیودریافتیحساب‌ها")));
    // This is the final balance and the next line the received total of the "statement" case
    // above, here with commas between the thousands.
    QVERIFY(content.contains(QStringLiteral("5,860,000")));
    QVERIFY(content.contains(QStringLiteral("2,600,000")));
}

QTEST_GUILESS_MAIN(TestCliReports)
#include "tst_cli_reports.moc"
