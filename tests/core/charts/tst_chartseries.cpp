/*
 * Checks the chart series functions and their text tables against one small household whose
 * expected sums were worked out by hand. Qt Test runs init() before each data row and cleanup()
 * after it, so each row gets newly made environment and database objects, filled from the fixture.
 * A series test fetches its row, calls one ChartSeries function, flattens the result into strings
 * and compares the whole list, so order, missing entries and extra entries count as well as
 * amounts. The account checks and the table texts work on values given in the test and don't read
 * the household.
 */
#include "ChartFixture.h"
#include "TestEnv.h"
#include "core/charts/AccountSeries.h"
#include "core/charts/ChartTables.h"
#include "core/charts/GroupSeries.h"
#include "core/charts/IncomeExpenseSeries.h"
#include "core/charts/MonthlySeries.h"
#include "db/Database.h"

#include <QTest>

using namespace ChartFixture;

// The series behind the four charts, read from a small household (ChartFixture.h). Every expected
// sum is worked out by hand from the fixture's table.
class TestChartSeries : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Qt Test pairs a slot with the one named the same plus "_data" and runs the test once per row
    // added there. Renaming one without the other breaks the pair, and QFETCH then finds no
    // columns.
    void incomeExpenseByMonth_data();
    void incomeExpenseByMonth();
    void monthlySumsOverAllYears_data();
    void monthlySumsOverAllYears();
    void groupSums_data();
    void groupSums();
    void accountPointsBySide_data();
    void accountPointsBySide();
    void accountChecksInOrder_data();
    void accountChecksInOrder();
    void tablesAsTabSeparatedText();

private:
    // Members are destroyed in reverse order of declaration, so the database goes before the
    // environment even if cleanup() has not run. Keep this order.
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<Database> m_db;
};

void TestChartSeries::init()
{
    m_env = std::make_unique<TestEnv>();
    m_db = std::make_unique<Database>();
    // The database must be open before fill(), which only inserts rows and relies on the Payees,
    // Groups and Transactions tables being there.
    m_env->openDatabase(*m_db);
    fill(*m_db);
}

void TestChartSeries::cleanup()
{
    // Releases the database before the environment that opened it.
    m_db.reset();
    m_env.reset();
}

// The months that are not zero, as "month expense income".
void TestChartSeries::incomeExpenseByMonth_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<QStringList>("months");
    // Month 1 leaves out the expense without a group (999,000) and the transfers; 12/30 of the
    // leap year counts.
    QTest::newRow("1403") << 1403 << QStringList{"1 2300000 8000000", "7 700000 0", "12 400000 0"};
    // Income and expense fall in different months here, so each month keeps a zero on its other
    // side.
    QTest::newRow("1402") << 1402 << QStringList{"1 0 5000000", "7 1200000 0"};
    QTest::newRow("1404, the day after 1403/12/30") << 1404 << QStringList{"1 50000 0"};
    QTest::newRow("a year with no data") << 1399 << QStringList{};
}

void TestChartSeries::incomeExpenseByMonth()
{
    QFETCH(int, year);
    QFETCH(QStringList, months);
    const QList<IncomeExpenseMonth> rows = ChartSeries::incomeExpenseByMonth(*m_db, year);
    // Always twelve months in order with their names, whatever the data.
    QCOMPARE(rows.size(), 12);
    // A failed QCOMPARE returns from the test, so the size check above also keeps first() and
    // at(9) within the list.
    QCOMPARE(rows.first().monthName, QStringLiteral("فروردین"));
    QCOMPARE(rows.at(9).monthName, QStringLiteral("دی"));
    QStringList nonZero;
    for (int i = 0; i < rows.size(); ++i) {
        QCOMPARE(rows.at(i).monthNo, i + 1);
        // A month with only one side is kept: 1402/07 has no income and gives "7 1200000 0". The
        // casts to qint64 make the amounts print as whole numbers.
        if (rows.at(i).expense != 0 || rows.at(i).income != 0)
            nonZero << QStringLiteral("%1 %2 %3")
                           .arg(rows.at(i).monthNo)
                           .arg(qint64(rows.at(i).expense))
                           .arg(qint64(rows.at(i).income));
    }
    QCOMPARE(nonZero, months);
    // A year with no data still has its twelve rows, so emptiness must come from the amounts and
    // not from the list's size.
    QCOMPARE(ChartSeries::isEmpty(rows), months.isEmpty());
}

void TestChartSeries::monthlySumsOverAllYears_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("months");
    // Three months of data over three years: three bars, each the sum of its month in every year.
    QTest::newRow("expenses") << int(ChartKind::Expense)
                              << QStringList{"1 فروردین 2350000", "7 مهر 1900000", "12 اسفند 400000"};
    // 5,000,000 of 1402/01 plus 8,000,000 of 1403/01. For the expenses above, month 1 is 2,000,000
    // + 300,000 + 50,000 and month 7 is 1,200,000 + 700,000.
    QTest::newRow("incomes") << int(ChartKind::Income) << QStringList{"1 فروردین 13000000"};
}

void TestChartSeries::monthlySumsOverAllYears()
{
    QFETCH(int, kind);
    QFETCH(QStringList, months);
    QStringList actual;
    // Unlike the yearly series, this one is compared unfiltered, so a month with no data must be
    // absent and not a zero bar.
    for (const MonthSum &month : ChartSeries::monthlySums(*m_db, ChartKind(kind)))
        actual << QStringLiteral("%1 %2 %3")
                      .arg(month.monthNo)
                      .arg(month.monthName)
                      .arg(qint64(month.transAmount));
    QCOMPARE(actual, months);
}

void TestChartSeries::groupSums_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("groups");
    // The subgroup "میوه" is a slice of its own, not part of "خوراک".
    QTest::newRow("first half of 1403") << int(ChartKind::Expense) << "1403/01/01"
                                        << "1403/06/31" << QStringList{"10 خوراک 2000000", "11 میوه 300000"};
    // 700,000 + 400,000. The only row of group 11 is dated 1403/01/20, before the range, so the
    // group is left out and not listed with zero.
    QTest::newRow("subgroup's rows outside the range") << int(ChartKind::Expense) << "1403/07/01"
                                                       << "1403/12/30" << QStringList{"10 خوراک 1100000"};
    // Both end dates carry an expense of group 10: 2,000,000 + 700,000 + 400,000 + 50,000. Leaving
    // out the first day would lose 2,000,000, and leaving out the last 50,000.
    QTest::newRow("both ends included") << int(ChartKind::Expense) << "1403/01/10"
                                        << "1404/01/01" << QStringList{"10 خوراک 3150000", "11 میوه 300000"};
    QTest::newRow("incomes") << int(ChartKind::Income) << "1402/01/01"
                             << "1403/12/30" << QStringList{"20 حقوق 13000000"};
    // Both incomes, 1402/01/15 and 1403/01/01, come before this range.
    QTest::newRow("nothing in the range") << int(ChartKind::Income) << "1403/02/01"
                                          << "1403/12/30" << QStringList{};
    QTest::newRow("empty dates match nothing") << int(ChartKind::Expense) << ""
                                               << "" << QStringList{};
}

void TestChartSeries::groupSums()
{
    QFETCH(int, kind);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QStringList, groups);
    QStringList actual;
    // arg() with two strings fills both places in one pass, so a percent sign in a title can't be
    // taken for a place marker.
    for (const GroupSum &group : ChartSeries::groupSums(*m_db, ChartKind(kind), from, to))
        actual
            << QStringLiteral("%1 %2 %3").arg(group.grpCode, group.grpTitle).arg(qint64(group.transAmount));
    QCOMPARE(actual, groups);
}

// "TransId date paid received balance" per point.
void TestChartSeries::accountPointsBySide_data()
{
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("points");
    // From the balance before the range: 5,000,000 - 1,200,000. The expense without a group
    // counts here; the transfer to itself is one point on both sides.
    QTest::newRow("bank with transfers")
        << AccountA << "1403/01/01"
        << "1403/03/31"
        << QStringList{"3 1403/01/01 0 8000000 11800000", "4 1403/01/10 2000000 0 9800000",
                       "6 1403/01/25 999000 0 8801000", "7 1403/02/01 1000000 0 7801000",
                       "8 1403/03/05 500000 500000 7801000"};
    // The counterparty receives every expense paid to it: receipts, as its statement shows them,
    // not payments because the type is an expense.
    QTest::newRow("counterparty") << ShopC << "1403/01/01"
                                  << "1403/12/30"
                                  << QStringList{
                                         "4 1403/01/10 0 2000000 3200000", "5 1403/01/20 0 300000 3500000",
                                         "6 1403/01/25 0 999000 4499000", "9 1403/07/30 0 700000 5199000",
                                         "10 1403/12/30 0 400000 5599000"};
    // The cash account has no rows before the range, so it starts from 0, goes negative with the
    // 300,000 expense and ends at 700,000 after the transfer.
    QTest::newRow("transfer received")
        << AccountB << "1403/01/01"
        << "1403/12/30" << QStringList{"5 1403/01/20 300000 0 -300000", "7 1403/02/01 0 1000000 700000"};
    // The account holds 700,000 by then, but an opening balance alone makes no point.
    QTest::newRow("nothing in the range") << AccountB << "1403/03/01"
                                          << "1403/12/30" << QStringList{};
}

void TestChartSeries::accountPointsBySide()
{
    QFETCH(QString, account);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QStringList, points);
    QStringList actual;
    // The balance is a running one, so a wrong opening sum or a wrong order of rows shows up in
    // the points that follow.
    for (const AccountPoint &point : ChartSeries::accountPoints(*m_db, account, from, to))
        actual << QStringLiteral("%1 %2 %3 %4 %5")
                      .arg(point.transId)
                      .arg(point.transDate)
                      .arg(qint64(point.paid))
                      .arg(qint64(point.received))
                      .arg(qint64(point.balance));
    QCOMPARE(actual, points);
}

void TestChartSeries::accountChecksInOrder_data()
{
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("message");
    // All three values are missing, yet only the first problem is reported, with the field it
    // belongs to.
    QTest::newRow("nothing chosen: the account first") << ""
                                                       << ""
                                                       << ""
                                                       << "btnAccounts" << ChartSeries::NoAccountMessage;
    QTest::newRow("no start") << "1"
                              << ""
                              << "1403/01/31"
                              << "edtDateFrom" << ChartSeries::NoDateRangeMessage;
    QTest::newRow("no end") << "1"
                            << "1403/01/01"
                            << ""
                            << "edtDateTo" << ChartSeries::NoDateRangeMessage;
    // Success is an empty field together with an empty message.
    QTest::newRow("all there") << "1"
                               << "1403/01/01"
                               << "1403/01/31"
                               << ""
                               << "";
}

void TestChartSeries::accountChecksInOrder()
{
    QFETCH(QString, account);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, field);
    QFETCH(QString, message);
    const ValidationResult result = ChartSeries::checkAccountChart(account, from, to);
    QCOMPARE(result.field, field);
    QCOMPARE(result.message, message);
}

void TestChartSeries::tablesAsTabSeparatedText()
{
    // Built by hand because no title in the fixture contains a tab.
    const QList<GroupSum> groups{{QStringLiteral("10"), QStringLiteral("خوراک\tو نوشیدنی"), 12500000}};
    // A tab inside a title would shift the columns: it becomes a space.
    QCOMPARE(ChartTables::groups(groups).toTsv(true),
             QStringLiteral("کد گروه\tعنوان گروه\tمبلغ\n10\tخوراک و نوشیدنی\t12500000\n"));
    // The same point is written with and without its balance: false drops the column entirely,
    // leaving no trailing tab. A negative balance keeps its sign, and toTsv(false) leaves out the
    // header line.
    const QList<AccountPoint> points{{7, QStringLiteral("1403/02/01"), 0, 1000000, -250000}};
    QCOMPARE(ChartTables::account(points, false).toTsv(false), QStringLiteral("7\t1403/02/01\t0\t1000000\n"));
    QCOMPARE(ChartTables::account(points, true).toTsv(false),
             QStringLiteral("7\t1403/02/01\t0\t1000000\t-250000\n"));
}

// Runs the tests under a QCoreApplication, so no display is needed. The moc include below is
// required because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestChartSeries)
#include "tst_chartseries.moc"
