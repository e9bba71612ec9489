/*
 * Runs the search command on the search fixture and checks rows, count and sums, then the
 * refusals. Each test reads its arguments and expected text from its _data() function and compares
 * stdout, stderr and exit code: 0 with rows, 1 with no match, 2 for bad criteria.
 */
#include "../core/search/SearchFixture.h"
#include "CliRun.h"

#include <QTest>

// kelvaro-cli search as a script runs it: the rows in date order with their ids and sums, the
// empty answer, and the refusals of bad criteria.
class TestCliSearch : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each data row, so every search starts from a new
    // fixture.
    void init() { m_fixture = std::make_unique<SearchFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void printsRowsAndSums_data();
    void printsRowsAndSums();
    void refusesBadCriteria_data();
    void refusesBadCriteria();

private:
    std::unique_ptr<SearchFixture> m_fixture;
};

void TestCliSearch::printsRowsAndSums_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("printed");
    QTest::addColumn<int>("exitCode");

    // The cells are id, date, payer, receiver, group, amount and title.
    const QString apples = QStringLiteral("3\t1403/08/05\t2\t3\t12\t600000\tخرید سیب ۱۲ کیلو\n");
    const QString fruit = QStringLiteral("2\t1403/08/01\t1\t3\t11\t1200000\tخريد ميوه\n");
    const QString bread = QStringLiteral("6\t1403/09/02\t2\t4\t10\t1200000\tنان\n");
    // The sum line holds paid, received, and received minus paid, here 0 - 600000 = -600000.
    QTest::newRow("text in Arabic letters, one account")
        << QStringList{"search", "--text", "خرید", "--account", "2"}
        << apples + QStringLiteral("count\t1\nsum\t600000\t0\t-600000\n") << 0;
    // Group 10 alone would give only the bread; --with-sub brings in groups 11 and 12. The sum is
    // 1200000 + 600000 + 1200000 = 3000000, and the rows come by date, not by id.
    QTest::newRow("a group with its sub-groups, Persian digits")
        << QStringList{"search", "--group", "۱۰", "--with-sub"}
        << fruit + apples + bread + QStringLiteral("count\t3\nsum\t3000000\t0\t-3000000\n") << 0;
    // Both amount limits are inclusive, so equal ones ask for exactly 1200000. The fruit has that
    // amount too, and the date range is what leaves it out.
    QTest::newRow("amount and date range")
        << QStringList{"search", "--min",      "1200000", "--max",     "1200000",
                       "--from", "1403/09/01", "--to",    "1403/09/30"}
        << bread + QStringLiteral("count\t1\nsum\t1200000\t0\t-1200000\n") << 0;
    // A receipt has no payer, so that cell is empty, and its amount counts as received with a
    // positive difference.
    QTest::newRow("a receipt of the salary group")
        << QStringList{"search", "--type", "1", "--group", "20"}
        << QStringLiteral(
               "1\t1403/07/25\t\t1\t20\t50000000\tحقوق مهر\ncount\t1\nsum\t0\t50000000\t50000000\n")
        << 0;
    // With no match the count and the zero sums are still printed and stderr stays empty; the exit
    // code 1 marks the empty result.
    QTest::newRow("nothing matches") << QStringList{"search", "--text", "ناموجود"}
                                     << QStringLiteral("count\t0\nsum\t0\t0\t0\n") << 1;
}

void TestCliSearch::printsRowsAndSums()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, printed);
    QFETCH(int, exitCode);
    const CliRun::Result run = CliRun::run(arguments, CliRun::environmentOf(m_fixture->env));
    QCOMPARE(run.err, QString());
    QCOMPARE(run.out, printed);
    QCOMPARE(run.exitCode, exitCode);
}

void TestCliSearch::refusesBadCriteria_data()
{
    QTest::addColumn<QStringList>("arguments");
    // A fragment that must occur somewhere in the error text; the full wording is left open.
    QTest::addColumn<QString>("message");

    QTest::newRow("negative amount") << QStringList{"search", "--min", "-5"} << QStringLiteral("مبلغ");
    QTest::newRow("amount not a number") << QStringList{"search", "--max", "بسیار"} << QStringLiteral("مبلغ");
    QTest::newRow("not a date") << QStringList{"search", "--from", "1403/13/01"}
                                << QStringLiteral("1403/13/01");
    QTest::newRow("unknown type") << QStringList{"search", "--type", "7"} << QStringLiteral("نوع تراکنش");
    QTest::newRow("account not a number") << QStringList{"search", "--account", "x"} << QStringLiteral("کد");
    QTest::newRow("option without its value") << QStringList{"search", "--text"} << QStringLiteral("search");
    // --with-sub only widens --group, so alone it is refused instead of ignored.
    QTest::newRow("sub-groups without a group")
        << QStringList{"search", "--with-sub"} << QStringLiteral("search");
    QTest::newRow("unknown option") << QStringList{"search", "--colour", "red"} << QStringLiteral("search");
}

void TestCliSearch::refusesBadCriteria()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const CliRun::Result run = CliRun::run(arguments, CliRun::environmentOf(m_fixture->env));
    QCOMPARE(run.exitCode, 2);
    // Nothing may reach stdout on a refusal, or a script could take it for a result.
    QCOMPARE(run.out, QString());
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
}

QTEST_GUILESS_MAIN(TestCliSearch)
#include "tst_cli_search.moc"
