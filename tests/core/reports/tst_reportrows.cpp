/*
 * Loads the transaction lists, account balances, account statement and group reports for one month
 * and compares rows, order and totals with figures added up by hand. The reports read the rows
 * that fill() writes before each test, so a changed amount, date or group in the fixture usually
 * alters several expectations here. Transactions just outside the month are there on purpose: they
 * must stay out of the lists and totals, yet count towards the opening balance of a statement.
 * Some checks tie reports together, such as the last balance of a statement and the balance given
 * by accountBalanceAtEndOf().
 */
#include "ReportFixture.h"
#include "TestEnv.h"
#include "core/AccountBalance.h"
#include "core/reports/AccountBalancesReport.h"
#include "core/reports/AccountStatementReport.h"
#include "core/reports/GroupReport.h"
#include "core/reports/ReportTexts.h"
#include "core/reports/TransactionListReport.h"
#include "db/Database.h"

#include <QTest>

#include <memory>

using namespace ReportFixture;

// The rows and totals of the seven reports over the fixture's Mordad (ReportFixture.h), each
// expected value worked out by hand from the fixture's table.
class TestReportRows : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void transactionLists_data();
    void transactionLists();
    void listRowWithDeletedPayerAndGroup();
    void balancesInNameOrder();
    void statementOpensWithTheBalanceBefore();
    void statementEndsOnTheLedgersBalance();
    void statementWithoutBalanceBeforeHasNoOpeningRow();
    void statementOfOpeningBalanceOnlyIsEmpty();
    void statementValidation_data();
    void statementValidation();
    void groupReports_data();
    void groupReports();

private:
    // Destroyed in reverse order of declaration, so the database goes before its environment.
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<Database> m_db;
};

void TestReportRows::init()
{
    m_env = std::make_unique<TestEnv>();
    m_db = std::make_unique<Database>();
    m_env->openDatabase(*m_db);
    // Needs the open database, since it inserts into the tables found there.
    fill(*m_db);
}

void TestReportRows::cleanup()
{
    m_db.reset();
    m_env.reset();
}

// The filter travels as a number and is cast back in the test. The id is used by the member and
// tag filters and left empty for the two kinds of expense.
void TestReportRows::transactionLists_data()
{
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QList<qint64>>("transIds");
    QTest::addColumn<double>("total");

    using F = TransactionListReport::Filter;
    // Date order; the payment and the transfer of 1403/05/10 by TransId.
    QTest::newRow("extra expenses") << int(F::ExtraExpenses) << QString() << QList<qint64>{5, 7, 8}
                                    << 450000.0;
    // Transactions 6 and 10: 50,000 + 70,000.
    QTest::newRow("necessary expenses")
        << int(F::NecessaryExpenses) << QString() << QList<qint64>{6, 10} << 120000.0;
    // The income of the member is listed too.
    QTest::newRow("family member") << int(F::FamilyMember) << "1" << QList<qint64>{3, 5} << 2250000.0;
    QTest::newRow("other member") << int(F::FamilyMember) << "2" << QList<qint64>{6} << 50000.0;
    // Transaction 8 counts under its tag although its payer and group have been deleted.
    QTest::newRow("tag") << int(F::Tag) << "2" << QList<qint64>{8} << 80000.0;
    // No match gives an empty list and a total of zero, not an error.
    QTest::newRow("tag without rows") << int(F::Tag) << "9" << QList<qint64>{} << 0.0;
}

void TestReportRows::transactionLists()
{
    QFETCH(int, filter);
    QFETCH(QString, id);
    QFETCH(QList<qint64>, transIds);
    QFETCH(double, total);

    // Both ends of the month are passed, and ids are compared in order, so a wrong sort fails as
    // surely as a wrong row.
    const auto result =
        TransactionListReport::load(*m_db, TransactionListReport::Filter(filter), id, MonthFrom, MonthTo);
    QList<qint64> ids;
    for (const auto &row : result.rows)
        ids.append(row.transId);
    QCOMPARE(ids, transIds);
    QCOMPARE(result.total, total);
}

void TestReportRows::listRowWithDeletedPayerAndGroup()
{
    const auto result = TransactionListReport::load(*m_db, TransactionListReport::Filter::ExtraExpenses, {},
                                                    MonthFrom, MonthTo);
    // Comes before the at() calls because a failed QCOMPARE leaves the test, so index 2 is never
    // read from a shorter list.
    QCOMPARE(result.rows.size(), 3);
    const auto &first = result.rows.at(0);
    QCOMPARE(first.transDate, QStringLiteral("1403/05/10"));
    QCOMPARE(first.payerName, Bank);
    QCOMPARE(first.receiverName, Shop);
    QCOMPARE(first.transTitle, QStringLiteral("تراکنش 5"));
    QCOMPARE(first.groupTitle, QStringLiteral("میوه"));
    QCOMPARE(first.transAmount, 250000.0);
    // Transaction 8 names payer 99 and group 77, neither of which exists. The row must stay in the
    // list with those two names empty, or its 80,000 would vanish from the report.
    const auto &orphan = result.rows.at(2);
    QCOMPARE(orphan.transId, 8);
    QCOMPARE(orphan.payerName, QString());
    QCOMPARE(orphan.receiverName, Shop);
    QCOMPARE(orphan.groupTitle, QString());
}

void TestReportRows::balancesInNameOrder()
{
    const auto result = AccountBalancesReport::load(*m_db, MonthFrom, MonthTo);
    // احمد (5) before بانک ملت (1): Persian order, not key order. آرش has nothing in the month;
    // the deleted account 99 is left out.
    struct Expected
    {
        QString name;
        double paid, received, remain;
    };
    // Remain is received less paid within the month, without any earlier balance. For the bank,
    // transactions 4, 5, 7 and 10 pay 1,440,000 and 3, 9, 13 and 15 bring 2,600,000, leaving
    // 1,160,000. The shop's 600,000 includes the 80,000 from the deleted account.
    const QList<Expected> expected{{Ahmad, 30000, 0, -30000},
                                   {Bank, 1440000, 2600000, 1160000},
                                   {Cash, 90000, 1000000, 910000},
                                   {Shop, 0, 600000, 600000}};
    QCOMPARE(result.rows.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        QCOMPARE(result.rows.at(i).name, expected.at(i).name);
        QCOMPARE(result.rows.at(i).dbSum, expected.at(i).paid);
        QCOMPARE(result.rows.at(i).crSum, expected.at(i).received);
        QCOMPARE(result.rows.at(i).remain, expected.at(i).remain);
    }
    // The totals add up the rows shown: 30,000 + 1,440,000 + 90,000 paid. Received is 2,640,000
    // more, because income has no payer (2,560,000) and the deleted payer's 80,000 has no row on
    // the paid side.
    QCOMPARE(result.dbTotal, std::optional<double>(1560000.0));
    QCOMPARE(result.crTotal, std::optional<double>(4200000.0));
}

void TestReportRows::statementOpensWithTheBalanceBefore()
{
    const auto result = AccountStatementReport::load(*m_db, QStringLiteral("1"), MonthFrom, MonthTo);
    // The opening balance of 5,000,000 less the 300,000 paid in the month before.
    QCOMPARE(result.opening, 4700000.0);
    // One opening row and eight transactions.
    QCOMPARE(result.rows.size(), 9);
    const auto &opening = result.rows.first();
    QVERIFY(opening.opening);
    QCOMPARE(opening.transTitle, QStringLiteral("مانده حساب تا تاریخ: 1403/05/01"));
    QCOMPARE(opening.transDate, QString());
    // The opening row carries its figure only as a balance. Its paid and received amounts are
    // zero, so it adds nothing to the totals checked at the end.
    QCOMPARE(opening.dbAmount, 0.0);
    QCOMPARE(opening.crAmount, 0.0);
    QCOMPARE(opening.balance, 4700000.0);

    struct Expected
    {
        qint64 id;
        double paid, received, balance;
    };
    // The transfer to صندوق خانه is paid money and lowers the balance.
    const QList<Expected> expected{
        {3, 0, 2000000, 6700000}, {4, 1000000, 0, 5700000}, {5, 250000, 0, 5450000}, {7, 120000, 0, 5330000},
        {9, 0, 500000, 5830000},  {10, 70000, 0, 5760000},  {13, 0, 40000, 5800000}, {15, 0, 60000, 5860000}};
    // Offset by one to step over the opening row. Each balance is the one before it plus received
    // less paid: 4,700,000 + 2,000,000 = 6,700,000, then less 1,000,000 = 5,700,000.
    for (int i = 0; i < expected.size(); ++i) {
        const auto &row = result.rows.at(i + 1);
        QCOMPARE(row.transId, expected.at(i).id);
        QCOMPARE(row.dbAmount, expected.at(i).paid);
        QCOMPARE(row.crAmount, expected.at(i).received);
        QCOMPARE(row.balance, expected.at(i).balance);
    }
    // Index 2 is transaction 4, after the opening row and transaction 3; a transfer shows the
    // account that received it.
    QCOMPARE(result.rows.at(2).receiverName, Cash);
    // The same sums as the bank's row in the balances report. Opening plus received less paid,
    // 4,700,000 + 2,600,000 - 1,440,000, gives the last balance, 5,860,000.
    QCOMPARE(result.dbTotal, 1440000.0);
    QCOMPARE(result.crTotal, 2600000.0);
}

// The statement adds up row by row, while accountBalanceAtEndOf() is asked for the balance
// directly, so the two must agree on the last day. The accounts cover one with an opening balance,
// one with no movement before the month, and one whose only earlier movement is an ordinary
// payment received.
void TestReportRows::statementEndsOnTheLedgersBalance()
{
    for (const QString &account : {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}) {
        const auto result = AccountStatementReport::load(*m_db, account, MonthFrom, MonthTo);
        // last() needs at least one row, so an empty result has to stop the test first.
        QVERIFY(!result.isEmpty());
        QCOMPARE(result.rows.last().balance, accountBalanceAtEndOf(*m_db, account, MonthTo));
    }
}

// Account 2 has no movement before the month, so the list starts with its first transaction and
// that row's balance is simply its own amount.
void TestReportRows::statementWithoutBalanceBeforeHasNoOpeningRow()
{
    const auto result = AccountStatementReport::load(*m_db, QStringLiteral("2"), MonthFrom, MonthTo);
    QCOMPARE(result.opening, 0.0);
    QCOMPARE(result.rows.size(), 3);
    QVERIFY(!result.rows.first().opening);
    // Received the transfer, then paid 50,000 and 40,000.
    QCOMPARE(result.rows.at(0).transId, 4);
    QCOMPARE(result.rows.at(0).balance, 1000000.0);
    QCOMPARE(result.rows.at(1).balance, 950000.0);
    QCOMPARE(result.rows.at(2).balance, 910000.0);
}

// An earlier balance alone does not make a statement: account 4 holds 700,000 but moves nothing in
// the month, so the result counts as empty although its opening figure is set.
void TestReportRows::statementOfOpeningBalanceOnlyIsEmpty()
{
    const auto result = AccountStatementReport::load(*m_db, QStringLiteral("4"), MonthFrom, MonthTo);
    QCOMPARE(result.opening, 700000.0);
    QVERIFY(result.isEmpty());
}

void TestReportRows::statementValidation_data()
{
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("message");

    // With everything missing only one problem is reported, and it is the account. The next two
    // rows fill in the account to reach the date checks, which share a message but name different
    // fields.
    QTest::newRow("no account, no dates: the account first")
        << QString() << QString() << QString() << AccountStatementReport::AccountField
        << ReportTexts::ChooseAccountMessage;
    QTest::newRow("no from date") << "1" << QString() << MonthTo << AccountStatementReport::DateFromField
                                  << ReportTexts::ChooseDateRangeMessage;
    QTest::newRow("no to date") << "1" << MonthFrom << QString() << AccountStatementReport::DateToField
                                << ReportTexts::ChooseDateRangeMessage;
    // An empty field and an empty message together mean that the input is accepted.
    QTest::newRow("complete") << "1" << MonthFrom << MonthTo << QString() << QString();
}

void TestReportRows::statementValidation()
{
    QFETCH(QString, account);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, field);
    QFETCH(QString, message);

    const ValidationResult result = AccountStatementReport::validate(account, from, to);
    QCOMPARE(result.field, field);
    QCOMPARE(result.message, message);
}

// Each expected section is spread over three lists, paths, transIds and totals, which must keep
// the same length and order. An empty choice asks for all groups of the kind.
void TestReportRows::groupReports_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QList<QList<qint64>>>("transIds");
    QTest::addColumn<QList<double>>("totals");
    QTest::addColumn<double>("total");

    using K = GroupReport::Kind;
    // Tree order by code: 9, then 10 before its sub-groups 11 and 12, then 21 under 20. The two
    // "میوه" stay apart. Group 77 no longer exists, 14 has no group, and the income 15 carries an
    // expense group but pays nothing: none of them is listed.
    QTest::newRow("every expense group")
        << int(K::Expense) << QString()
        << QStringList{"بهداشت", "خوراک", "خوراک/میوه", "خوراک/نان", "پوشاک/میوه"}
        << QList<QList<qint64>>{{10}, {13}, {5}, {6}, {7}}
        << QList<double>{70000, 40000, 250000, 50000, 120000} << 530000.0;
    // Choosing a top group brings in its sub-groups, each as a section with its own total: 40,000
    // + 250,000 + 50,000.
    QTest::newRow("a top group and its sub-groups")
        << int(K::Expense) << "10" << QStringList{"خوراک", "خوراک/میوه", "خوراک/نان"}
        << QList<QList<qint64>>{{13}, {5}, {6}} << QList<double>{40000, 250000, 50000} << 340000.0;
    // The code picks out one of the two groups with the same title, and its parent appears only in
    // the path, not as a section.
    QTest::newRow("a sub-group alone") << int(K::Expense) << "21" << QStringList{"پوشاک/میوه"}
                                       << QList<QList<qint64>>{{7}} << QList<double>{120000} << 120000.0;
    QTest::newRow("every income group")
        << int(K::Income) << QString() << QStringList{"حقوق", "حقوق/پاداش"} << QList<QList<qint64>>{{3}, {9}}
        << QList<double>{2000000, 500000} << 2500000.0;
}

void TestReportRows::groupReports()
{
    // QFETCH finds a column by the name of the variable, so these names must match those given to
    // addColumn().
    QFETCH(int, kind);
    QFETCH(QString, chosen);
    QFETCH(QStringList, paths);
    QFETCH(QList<QList<qint64>>, transIds);
    QFETCH(QList<double>, totals);
    QFETCH(double, total);

    const auto result = GroupReport::load(*m_db, GroupReport::Kind(kind), chosen, MonthFrom, MonthTo);
    // The sections are taken apart into the same three lists as the expected data, so a failure
    // shows whether the grouping, the rows or the sums went wrong.
    QStringList gotPaths;
    QList<QList<qint64>> gotIds;
    QList<double> gotTotals;
    for (const auto &section : result.sections) {
        gotPaths.append(section.path);
        QList<qint64> ids;
        for (const auto &row : section.rows)
            ids.append(row.transId);
        gotIds.append(ids);
        gotTotals.append(section.total);
    }
    QCOMPARE(gotPaths, paths);
    QCOMPARE(gotIds, transIds);
    QCOMPARE(gotTotals, totals);
    QCOMPARE(result.total, total);
}

QTEST_GUILESS_MAIN(TestReportRows)
#include "tst_reportrows.moc"
