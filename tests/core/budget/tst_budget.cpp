/*
 * Checks what the budget code plans and counts for a Solar Hijri year against a fresh database for
 * each run. Groups and transactions go in by plain SQL, years and lines go in through their
 * writers, and BudgetSheet::load() then joins them into one row per expense group, which the tests
 * compare. A sheet is asked for with two keys: the year's id, which finds its lines, and the
 * year's number, which finds its transactions by date. So a test about spending alone can pass an
 * id that has no lines, while a test about plans must insert the year first and keep the id it
 * gets back.
 */
#include "TestEnv.h"
#include "calendar/SolarHijriCalendar.h"
#include "core/WriteRefused.h"
#include "core/budget/BudgetLines.h"
#include "core/budget/BudgetPeriod.h"
#include "core/budget/BudgetSheet.h"
#include "core/budget/BudgetYears.h"
#include "core/reference/Groups.h"
#include "db/Database.h"

#include <QSqlQuery>
#include <QTest>

#include <optional>

// Lets optionals serve as test-table columns, so that "no value" can be an expected result of its
// own, distinct from 0. The macro has to stay at namespace scope, ahead of the functions that add
// or fetch such columns.
Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(std::optional<int>)

// The budget engine: the year's amount of each period, what a year's transactions spent per
// group (the year's edges, every type, the roll-up into a parent), the lines' writers, the years'
// writers and the year box's reading of a typed year.
class TestBudget : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls this before each data row as well as before each plain test, so rows of one
    // table never see each other's groups, years or lines.
    void init();
    void cleanup();

    // A slot ending in _data is no test itself: QTest runs it first to fill the table for the slot
    // of the same name without the ending. Rename both together, or the test loses its rows.
    void estimateOfEachPeriod_data();
    void estimateOfEachPeriod();
    void usedCountsTheYearToItsLastDay_data();
    void usedCountsTheYearToItsLastDay();
    void everyTypeCountsOnlyExpenseGroupsShow();
    void parentRollsUpItsSubgroups();
    void spendingRollsUpEveryLevel_data();
    void spendingRollsUpEveryLevel();
    void yearWithoutLinesShowsEveryExpenseGroup();
    void saveReplacesTheLineAndDeleteRemovesIt();
    void lineValidation_data();
    void lineValidation();
    void deleteYearTakesItsLinesOnly();
    void duplicateYearRefused();
    void yearFromTyped_data();
    void yearFromTyped();
    void groupWithLineCannotBeDeleted();

private:
    // A parent of 0 makes a top-level group. The row is written directly, so nothing here checks
    // that a non-zero parent exists; callers add parents first.
    void addGroup(int code, const QString &title, int parent, const QString &type = Groups::ExpenseType);
    // The group is a QVariant so that a null one can be stored, for a transaction that belongs to
    // no group.
    void addTransaction(const QString &date, double amount, const QVariant &group,
                        const QString &type = QStringLiteral("0"));
    BudgetRow rowOf(const QList<BudgetRow> &rows, const QString &code);
    qint64 count(const QString &sql);

    // Declared before m_db so that, even without cleanup(), the database would be destroyed first:
    // members go in reverse order.
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<Database> m_db;
};

namespace {
// Stands in for the calendar's current year, which the year writers take as an argument, so
// results don't move with the real date. The limits tested below hang on it: the last year
// accepted is 1405 + 10 = 1415. Many dates and sheet calls spell out 1405 as text, so a change
// here must reach them too.
constexpr int ThisYear = 1405;
} // namespace

void TestBudget::init()
{
    m_env = std::make_unique<TestEnv>();
    m_db = std::make_unique<Database>();
    m_env->openDatabase(*m_db);
}

// Undoes init() in reverse: the database is closed before the environment that opened it goes
// away.
void TestBudget::cleanup()
{
    m_db.reset();
    m_env.reset();
}

void TestBudget::addGroup(int code, const QString &title, int parent, const QString &type)
{
    // The table name is quoted because GROUPS is also an SQL keyword; the raw string lets the
    // quotes stand without escapes.
    m_db->exec(
        QStringLiteral(R"(INSERT INTO "Groups" (GrpCode, GrpTitle, GrpType, Parent) VALUES (?, ?, ?, ?))"),
        {code, title, type, parent});
}

void TestBudget::addTransaction(const QString &date, double amount, const QVariant &group,
                                const QString &type)
{
    // Only date, amount, group and type vary. Payer 1 and receiver 2 are fixed numbers with no
    // accounts inserted for them, as these tests look at groups and dates only.
    m_db->exec(
        QStringLiteral("INSERT INTO Transactions (TransTitle, TransDate, TransAmount, AccIDPayer, "
                       "AccIdReceiver, GrpCode, TransType, IsAuto) VALUES ('x', ?, ?, 1, 2, ?, ?, '0')"),
        {date, amount, group, type});
}

BudgetRow TestBudget::rowOf(const QList<BudgetRow> &rows, const QString &code)
{
    for (const BudgetRow &row : rows) {
        if (row.grpCode == code)
            return row;
    }
    // A missing row ends the whole test program, not just the current test. qFatal() doesn't
    // return, which is why no value follows the loop. Use this only for groups that the sheet must
    // list.
    qFatal("no budget row for group %s", qPrintable(code));
}

qint64 TestBudget::count(const QString &sql)
{
    QSqlQuery query = m_db->exec(sql);
    // -1 can't be a real count, so a query that yields no row fails the comparison instead of
    // passing for 0.
    return query.next() ? query.value(0).toLongLong() : -1;
}

void TestBudget::estimateOfEachPeriod_data()
{
    QTest::addColumn<QString>("budgetType");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<std::optional<double>>("estimate");

    // The estimate is the amount per period times the periods in a year: 52 weeks, 12 months, 4
    // quarters, 2 halves or 1 year, so 1,000 a week plans 52,000. The last row, 99, has no period
    // and so expects an empty estimate, not 0.
    QTest::newRow("weekly") << "0" << QStringLiteral("هفتگی") << std::optional<double>(52000);
    QTest::newRow("monthly") << "1" << QStringLiteral("ماهانه") << std::optional<double>(12000);
    QTest::newRow("three-monthly") << "2" << QStringLiteral("سه ماهه") << std::optional<double>(4000);
    QTest::newRow("six-monthly") << "3" << QStringLiteral("شش ماهه") << std::optional<double>(2000);
    QTest::newRow("yearly") << "4" << QStringLiteral("سالانه") << std::optional<double>(1000);
    QTest::newRow("none") << "99" << QStringLiteral("نا مشخص") << std::optional<double>();
}

void TestBudget::estimateOfEachPeriod()
{
    QFETCH(QString, budgetType);
    QFETCH(QString, caption);
    QFETCH(std::optional<double>, estimate);

    // Through the writer and the sheet, as the window shows a line of 1,000 per period.
    addGroup(10, QStringLiteral("خوراک"), 0);
    const QString year = BudgetYears::insertYear(*m_db, ThisYear, ThisYear);
    // 99 marks a group without a line and the writer would refuse it, so for that row nothing is
    // saved and the sheet itself has to come up with 99, an amount of 0 and no estimate.
    if (BudgetPeriod::isPeriod(budgetType))
        BudgetLines::saveLine(*m_db, year, QStringLiteral("10"), budgetType, 1000);
    const BudgetRow row =
        rowOf(BudgetSheet::load(*m_db, year, QString::number(ThisYear)), QStringLiteral("10"));
    QCOMPARE(BudgetPeriod::caption(row.budgetType), caption);
    QCOMPARE(row.estimate, estimate);
    QCOMPARE(row.amount, estimate ? 1000.0 : 0.0);
}

void TestBudget::usedCountsTheYearToItsLastDay_data()
{
    QTest::addColumn<QString>("year");
    QTest::addColumn<double>("used");

    // Amounts are powers of two, so the sum says which rows were counted:
    // 1 on the last day of the year before, 2 on 01/01, 4 on 12/29, 8 on 12/30 (only a leap year
    // has it), 16 on 01/01 of the next year.
    QTest::newRow("leap year 1403") << "1403" << 2.0 + 4 + 8;
    // The sum 6 also tells what went wrong otherwise: 7 would mean the eve of the year slipped in,
    // 22 that the next new year's day did. In 1403 a result of 6 instead of 14 would mean that
    // 12/30 was missed.
    QTest::newRow("common year 1404") << "1404" << 2.0 + 4;
}

void TestBudget::usedCountsTheYearToItsLastDay()
{
    QFETCH(QString, year);
    QFETCH(double, used);

    const int y = year.toInt();
    const bool leap = isLeapYear(y, true);
    // Pins the calendar before relying on it: if 1403 were not seen as leap, the row for 12/30
    // would be left out and the wrong sum would look like a fault of the budget code.
    QCOMPARE(leap, y == 1403);
    addGroup(10, QStringLiteral("خوراک"), 0);
    // The last day of the year before depends on that year's own length: 1402/12/29 ahead of 1403,
    // but 1403/12/30 ahead of 1404.
    addTransaction(QStringLiteral("%1/12/%2").arg(y - 1).arg(isLeapYear(y - 1, true) ? 30 : 29), 1, 10);
    addTransaction(year + QStringLiteral("/01/01"), 2, 10);
    addTransaction(year + QStringLiteral("/12/29"), 4, 10);
    if (leap)
        addTransaction(year + QStringLiteral("/12/30"), 8, 10);
    addTransaction(QStringLiteral("%1/01/01").arg(y + 1), 16, 10);

    // The same sum is checked twice, in the per-group totals and in the sheet's row. No year is
    // inserted, so the id "1" finds no line and only the spending matters.
    QCOMPARE(BudgetSheet::usedAmounts(*m_db, year).value(QStringLiteral("10")), used);
    const BudgetRow row = rowOf(BudgetSheet::load(*m_db, QStringLiteral("1"), year), QStringLiteral("10"));
    QCOMPARE(row.used, std::optional<double>(used));
}

void TestBudget::everyTypeCountsOnlyExpenseGroupsShow()
{
    addGroup(10, QStringLiteral("خوراک"), 0);
    addGroup(20, QStringLiteral("حقوق"), 0, Groups::IncomeType);
    addGroup(30, QStringLiteral("بودجه خانه"), 0, Groups::BudgetType);
    // A payment, a receipt and a transfer that carry the group all count.
    addTransaction(QStringLiteral("1405/02/01"), 100, 10, QStringLiteral("0"));
    addTransaction(QStringLiteral("1405/03/01"), 20, 10, QStringLiteral("1"));
    addTransaction(QStringLiteral("1405/04/01"), 3, 10, QStringLiteral("2"));
    addTransaction(QStringLiteral("1405/04/01"), 5000, 20, QStringLiteral("1"));
    // Has no group, so its 7,000 must not turn up in any row.
    addTransaction(QStringLiteral("1405/04/01"), 7000, QVariant(), QStringLiteral("2"));

    const QList<BudgetRow> rows = BudgetSheet::load(*m_db, QStringLiteral("1"), QStringLiteral("1405"));
    // One row out of three groups: the income group stays out although 5,000 was booked on it, and
    // so does the budget group. The 123 below is 100 + 20 + 3, one part for each transaction type.
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().grpCode, QStringLiteral("10"));
    QCOMPARE(rows.first().used, std::optional<double>(123));
}

void TestBudget::parentRollsUpItsSubgroups()
{
    // Codes out of tree order: the sheet still lists by code and rolls each sub-group into its
    // parent.
    addGroup(10, QStringLiteral("خوراک"), 0);
    addGroup(12, QStringLiteral("نان"), 10);
    addGroup(15, QStringLiteral("پوشاک"), 0);
    addGroup(17, QStringLiteral("میوه"), 10);
    addTransaction(QStringLiteral("1405/01/05"), 100, 10);
    addTransaction(QStringLiteral("1405/01/06"), 200, 12);
    addTransaction(QStringLiteral("1405/01/07"), 400, 17);
    addTransaction(QStringLiteral("1405/01/08"), 800, 15);
    // Falls in the next year. If it were counted, the parent's total would be 2,300 instead of
    // 700.
    addTransaction(QStringLiteral("1406/01/08"), 1600, 17);

    const QList<BudgetRow> rows = BudgetSheet::load(*m_db, QStringLiteral("1"), QStringLiteral("1405"));
    QStringList codes;
    for (const BudgetRow &row : rows)
        codes << row.grpCode;
    QCOMPARE(codes, (QStringList{"10", "12", "15", "17"}));

    const BudgetRow parent = rowOf(rows, QStringLiteral("10"));
    QVERIFY(parent.hasSubgroups);
    QVERIFY(!parent.isSubgroup);
    // used is what was booked on the group itself, here 100; usedWithSubgroups adds the branch
    // below it: 100 + 200 + 400 = 700. Group 15 sits between the two sub-groups by code, yet its
    // 800 must not leak in.
    QCOMPARE(parent.used, std::optional<double>(100));
    QCOMPARE(parent.usedWithSubgroups, 700.0);

    const BudgetRow bread = rowOf(rows, QStringLiteral("12"));
    QVERIFY(bread.isSubgroup);
    QVERIFY(!bread.hasSubgroups);
    // The sheet shows a sub-group's title with its parent's in front, joined by a slash.
    QCOMPARE(bread.grpTitle, QStringLiteral("خوراک/نان"));
    QCOMPARE(bread.usedWithSubgroups, 200.0);

    const BudgetRow clothes = rowOf(rows, QStringLiteral("15"));
    QVERIFY(!clothes.hasSubgroups);
    QCOMPARE(clothes.usedWithSubgroups, 800.0);
}

void TestBudget::spendingRollsUpEveryLevel_data()
{
    // A tree as "code:parent:spent" per group, and what each group and everything below it spent.
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("withSubgroups");

    // The middle group spends nothing, so the leaf's 500 reaches the top only if the roll-up
    // passes through empty levels.
    QTest::newRow("three levels, only the leaf spends") << "10:0:0 11:10:0 12:11:500"
                                                        << "10:500 11:500 12:500";
    QTest::newRow("three levels, each spends") << "10:0:1 11:10:2 12:11:4"
                                               << "10:7 11:6 12:4";
    QTest::newRow("four levels, each spends") << "10:0:1 11:10:2 12:11:4 13:12:8"
                                              << "10:15 11:14 12:12 13:8";
    // Distinct powers of two again show which groups were added: 11 has 1 + 2 + 4 = 7, 14 has 8 +
    // 16 = 24, and 10 has 7 + 24 = 31. Group 20 is a separate root and keeps its 32.
    QTest::newRow("four levels, two branches") << "10:0:0 11:10:1 12:11:2 13:12:4 14:10:8 15:14:16 20:0:32"
                                               << "10:31 11:7 12:6 13:4 14:24 15:16 20:32";
    // Codes below their parents' codes: the sheet's order is not the tree's.
    QTest::newRow("four levels, codes falling") << "40:0:0 30:40:0 20:30:100 10:20:1000"
                                                << "40:1100 30:1100 20:1100 10:1000";
}

void TestBudget::spendingRollsUpEveryLevel()
{
    QFETCH(QString, tree);
    QFETCH(QString, withSubgroups);
    for (const QString &group : tree.split(u' ')) {
        const QStringList fields = group.split(u':');
        addGroup(fields.at(0).toInt(), QStringLiteral("گروه ") + fields.at(0), fields.at(1).toInt());
        // A group with 0 gets no transaction at all, not one of amount 0, so its branch total has
        // to come from below alone.
        if (fields.at(2) != u'0')
            addTransaction(QStringLiteral("1405/03/01"), fields.at(2).toDouble(), fields.at(0).toInt());
    }
    // A yearly line of 1,000 on every group: what is left and the share count the whole branch.
    const QString year = BudgetYears::insertYear(*m_db, ThisYear, ThisYear);
    // Every group needs its own line, as a group without one has no percentage to compare.
    for (const QString &group : tree.split(u' '))
        BudgetLines::saveLine(*m_db, year, group.section(u':', 0, 0), BudgetPeriod::Yearly, 1000);

    const QList<BudgetRow> rows = BudgetSheet::load(*m_db, year, QStringLiteral("1405"));
    for (const QString &expected : withSubgroups.split(u' ')) {
        const BudgetRow row = rowOf(rows, expected.section(u':', 0, 0));
        const double spent = expected.section(u':', 1, 1).toDouble();
        QCOMPARE(row.usedWithSubgroups, spent);
        QCOMPARE(row.remain(), 1000 - spent);
        // Spent over a plan of 1,000, as a percentage, is spent / 10: the 500 of the first tree
        // gives 50.
        QCOMPARE(row.usedPercent(), std::optional<double>(spent / 10));
        // The comparison is strict. In the tree with falling codes, group 10 spends exactly its
        // 1,000 and isn't overspent, while its parent 20 has 1,100 and is.
        QCOMPARE(row.overspent(), spent > 1000);
    }
}

void TestBudget::yearWithoutLinesShowsEveryExpenseGroup()
{
    addGroup(10, QStringLiteral("خوراک"), 0);
    addGroup(11, QStringLiteral("نان"), 10);
    addTransaction(QStringLiteral("1405/06/01"), 2500, 11);
    const QString year = BudgetYears::insertYear(*m_db, ThisYear, ThisYear);

    const QList<BudgetRow> rows = BudgetSheet::load(*m_db, year, QStringLiteral("1405"));
    QCOMPARE(rows.size(), 2);
    for (const BudgetRow &row : rows) {
        QVERIFY(!row.hasLine());
        QCOMPARE(row.budgetType, BudgetPeriod::NoLine);
        QCOMPARE(row.amount, 0.0);
        QCOMPARE(row.estimate, std::optional<double>());
        // Overspending needs a plan to exceed, so it stays false without a line even though
        // remain() is negative below.
        QVERIFY(!row.overspent());
        QCOMPARE(row.usedPercent(), std::optional<double>());
    }
    // Empty, not 0: nothing was booked on the parent itself. With no line the plan counts as 0 in
    // remain(), which gives 0 - 2,500.
    QCOMPARE(rowOf(rows, QStringLiteral("10")).used, std::optional<double>());
    // The parent spent nothing itself, but its sub-group's spending is what its branch used.
    QCOMPARE(rowOf(rows, QStringLiteral("10")).remain(), -2500.0);
    QCOMPARE(rowOf(rows, QStringLiteral("11")).remain(), -2500.0);
}

void TestBudget::saveReplacesTheLineAndDeleteRemovesIt()
{
    addGroup(10, QStringLiteral("خوراک"), 0);
    addGroup(20, QStringLiteral("پوشاک"), 0);
    addTransaction(QStringLiteral("1405/06/01"), 15000, 10);
    const QString year = BudgetYears::insertYear(*m_db, ThisYear, ThisYear);
    // The same group gets a line in a second year, so that a replace or delete matching on the
    // group alone would show.
    const QString otherYear = BudgetYears::insertYear(*m_db, ThisYear - 1, ThisYear);
    BudgetLines::saveLine(*m_db, year, QStringLiteral("10"), BudgetPeriod::Weekly, 500);
    BudgetLines::saveLine(*m_db, otherYear, QStringLiteral("10"), BudgetPeriod::Yearly, 9000);
    BudgetLines::saveLine(*m_db, year, QStringLiteral("20"), BudgetPeriod::Yearly, 4000);

    // A second save of the same group and year replaces the line.
    BudgetLines::saveLine(*m_db, year, QStringLiteral("10"), BudgetPeriod::Monthly, 1000);
    // One line for each of the two years. A save that added instead of replacing would make it 3.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Budget WHERE GrpId = 10")), 2);
    BudgetRow food = rowOf(BudgetSheet::load(*m_db, year, QStringLiteral("1405")), QStringLiteral("10"));
    QCOMPARE(food.budgetType, BudgetPeriod::Monthly);
    QCOMPARE(food.amount, 1000.0);
    QCOMPARE(food.estimate, std::optional<double>(12000));
    // 15,000 spent against 12,000 planned: over by 3,000, a quarter more than the plan.
    QCOMPARE(food.remain(), -3000.0);
    QVERIFY(food.overspent());
    QCOMPARE(food.usedPercent(), std::optional<double>(125));

    BudgetLines::deleteLine(*m_db, year, QStringLiteral("10"));
    const QList<BudgetRow> rows = BudgetSheet::load(*m_db, year, QStringLiteral("1405"));
    food = rowOf(rows, QStringLiteral("10"));
    QVERIFY(!food.hasLine());
    QCOMPARE(food.estimate, std::optional<double>());
    // Deleting a line takes away the plan only; the transactions remain, so the 15,000 is still
    // shown as used.
    QCOMPARE(food.used, std::optional<double>(15000));
    QVERIFY(!food.overspent());
    // The other group's line and the other year's line of the same group stay.
    QCOMPARE(rowOf(rows, QStringLiteral("20")).estimate, std::optional<double>(4000));
    QCOMPARE(rowOf(BudgetSheet::load(*m_db, otherYear, QStringLiteral("1404")), QStringLiteral("10")).amount,
             9000.0);
}

void TestBudget::lineValidation_data()
{
    QTest::addColumn<QString>("budgetType");
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("message");

    // An empty field and message stand for a line that passes; otherwise field names the input to
    // blame.
    QTest::newRow("fine") << "4" << 1000.0 << QString() << QString();
    // The largest amount allowed, with 1e15 below as the first one refused. Both are under 2^53,
    // so a double holds them exactly and the limit isn't blurred by rounding.
    QTest::newRow("fifteen digits") << "0" << 999999999999999.0 << QString() << QString();
    QTest::newRow("zero amount") << "1" << 0.0 << "BudgetValue" << QStringLiteral("مبلغ وارد نشده است.");
    QTest::newRow("sixteen digits") << "1" << 1e15 << "BudgetValue"
                                    << QStringLiteral(
                                           "مبلغ نمی‌تواند بیش از 15 رقم باشد.");
    QTest::newRow("no period") << "99" << 1000.0 << "BudgetType"
                               << QStringLiteral("تناوب بودجه انتخاب نشده است.");
    // 5 is the first number past the yearly code 4, so the check has to know the valid codes and
    // not merely reject 99.
    QTest::newRow("unknown period") << "5" << 1000.0 << "BudgetType"
                                    << QStringLiteral("تناوب بودجه انتخاب نشده است.");
}

void TestBudget::lineValidation()
{
    QFETCH(QString, budgetType);
    QFETCH(double, amount);
    QFETCH(QString, field);
    QFETCH(QString, message);

    const ValidationResult result = BudgetLines::validateLine(budgetType, amount);
    QCOMPARE(result.field, field);
    QCOMPARE(result.message, message);

    // The writer refuses the same and writes nothing.
    addGroup(10, QStringLiteral("خوراک"), 0);
    if (result.ok()) {
        BudgetLines::saveLine(*m_db, QStringLiteral("1"), QStringLiteral("10"), budgetType, amount);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Budget")), 1);
    } else {
        // validateLine() reports a problem as a result, while saveLine() throws for it. A caller
        // that skips the check must still be unable to store a bad line.
        QVERIFY_THROWS_EXCEPTION(
            WriteRefused,
            BudgetLines::saveLine(*m_db, QStringLiteral("1"), QStringLiteral("10"), budgetType, amount));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Budget")), 0);
    }
}

void TestBudget::deleteYearTakesItsLinesOnly()
{
    addGroup(10, QStringLiteral("خوراک"), 0);
    addGroup(20, QStringLiteral("پوشاک"), 0);
    const QString year = BudgetYears::insertYear(*m_db, 1404, ThisYear);
    const QString kept = BudgetYears::insertYear(*m_db, 1405, ThisYear);
    BudgetLines::saveLine(*m_db, year, QStringLiteral("10"), BudgetPeriod::Monthly, 1000);
    BudgetLines::saveLine(*m_db, year, QStringLiteral("20"), BudgetPeriod::Monthly, 2000);
    // The kept year has a line for group 10 as well, so a delete going by group rather than by
    // year would be caught.
    BudgetLines::saveLine(*m_db, kept, QStringLiteral("10"), BudgetPeriod::Monthly, 3000);

    BudgetYears::deleteYear(*m_db, year);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Budget WHERE bgyId = %1").arg(year)), 0);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Budget WHERE bgyId = %1").arg(kept)), 1);
    const QList<BudgetYears::YearRow> years = BudgetYears::listYears(*m_db);
    QCOMPARE(years.size(), 1);
    QCOMPARE(years.first().bgyId, kept);
    QCOMPARE(years.first().bgyYear, QStringLiteral("1405"));
}

void TestBudget::duplicateYearRefused()
{
    // insertYear() returns the new row's id, the same one that findYear() gives for the year's
    // number.
    const QString id = BudgetYears::insertYear(*m_db, 1388, ThisYear);
    QVERIFY(!id.isEmpty());
    QCOMPARE(BudgetYears::findYear(*m_db, QStringLiteral("1388")), id);

    const ValidationResult again = BudgetYears::validateNewYear(*m_db, 1388, ThisYear);
    QCOMPARE(again.field, BudgetYears::YearField);
    QCOMPARE(again.message, QStringLiteral("شما قبلا برای این سال بودجه ایجاد کرده اید"));
    QVERIFY_THROWS_EXCEPTION(WriteRefused, BudgetYears::insertYear(*m_db, 1388, ThisYear));
    // Years outside the box's range never reach the table either.
    QVERIFY_THROWS_EXCEPTION(WriteRefused, BudgetYears::insertYear(*m_db, 1299, ThisYear));
    QVERIFY_THROWS_EXCEPTION(WriteRefused, BudgetYears::insertYear(*m_db, 1416, ThisYear));
    // Three refused inserts left nothing behind: only the first 1388 is there.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM BudgetYears")), 1);

    // Listed in year order, whatever order they were made in.
    BudgetYears::insertYear(*m_db, 1415, ThisYear);
    BudgetYears::insertYear(*m_db, 1300, ThisYear);
    QStringList years;
    for (const BudgetYears::YearRow &row : BudgetYears::listYears(*m_db))
        years << row.bgyYear;
    QCOMPARE(years, (QStringList{"1300", "1388", "1415"}));
}

void TestBudget::yearFromTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("currentYear");
    QTest::addColumn<std::optional<int>>("year");

    // Short input is completed with its century: 88 becomes 1388, but 05 and 5 become 1405.
    QTest::newRow("88") << "88" << 1405 << std::optional<int>(1388);
    QTest::newRow("05") << "05" << 1405 << std::optional<int>(1405);
    QTest::newRow("5") << "5" << 1405 << std::optional<int>(1405);
    QTest::newRow("403") << "403" << 1405 << std::optional<int>(1403);
    QTest::newRow("four digits") << "1390" << 1405 << std::optional<int>(1390);
    QTest::newRow("Persian digits") << QStringLiteral("۱۴۰۳") << 1405 << std::optional<int>(1403);
    // A four-digit year outside the range is moved to the nearest end, unlike in insertYear(),
    // which refuses it.
    QTest::newRow("1299 cropped up") << "1299" << 1405 << std::optional<int>(1300);
    QTest::newRow("first year") << "1300" << 1405 << std::optional<int>(1300);
    QTest::newRow("ten years ahead") << "1415" << 1405 << std::optional<int>(1415);
    QTest::newRow("later cropped down") << "1416" << 1405 << std::optional<int>(1415);
    // 20 ends at the upper limit, 1415, and not at 1320.
    QTest::newRow("short year beyond the limit") << "20" << 1405 << std::optional<int>(1415);
    // The upper limit is ten years past the current year passed in: with 1410, the year 1420
    // stands uncropped.
    QTest::newRow("limit follows the calendar") << "1420" << 1410 << std::optional<int>(1420);
    QTest::newRow("empty") << "" << 1405 << std::optional<int>();
    QTest::newRow("letters") << "abc" << 1405 << std::optional<int>();
    // Too many digits count as no year at all and give an empty result; they aren't cropped to
    // 1415 as 1416 is.
    QTest::newRow("five digits") << "14050" << 1405 << std::optional<int>();
}

void TestBudget::yearFromTyped()
{
    QFETCH(QString, typed);
    QFETCH(int, currentYear);
    QFETCH(std::optional<int>, year);

    QCOMPARE(BudgetYears::yearFromTyped(typed, currentYear), year);
}

void TestBudget::groupWithLineCannotBeDeleted()
{
    addGroup(10, QStringLiteral("خوراک"), 0);
    addGroup(20, QStringLiteral("پوشاک"), 0);
    const QString year = BudgetYears::insertYear(*m_db, ThisYear, ThisYear);
    BudgetLines::saveLine(*m_db, year, QStringLiteral("10"), BudgetPeriod::Monthly, 1000);

    // The refusal comes back as an outcome, not as an exception. references() then says what holds
    // the group: its summary counts one budget row.
    QCOMPARE(Groups::deleteGroup(*m_db, QStringLiteral("10")), Groups::DeleteOutcome::InUse);
    QCOMPARE(Groups::references(*m_db, QStringLiteral("10")).summary(), QStringLiteral("1 ردیف بودجه"));
    // Group 20 has no line and goes at once, so it is the line that holds group 10, not the mere
    // existence of a budget year.
    QCOMPARE(Groups::deleteGroup(*m_db, QStringLiteral("20")), Groups::DeleteOutcome::Deleted);

    // Once the year (and so its line) is gone, the group can go.
    BudgetYears::deleteYear(*m_db, year);
    QCOMPARE(Groups::deleteGroup(*m_db, QStringLiteral("10")), Groups::DeleteOutcome::Deleted);
}

// Runs the tests on a QCoreApplication, so no display is needed. The .moc include after it is
// required because the Q_OBJECT class is declared in this .cpp and not in a header.
QTEST_GUILESS_MAIN(TestBudget)
#include "tst_budget.moc"
