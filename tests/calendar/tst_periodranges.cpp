/*
 * Checks the from and to texts that the period functions give for the day, week, month and year
 * around a pinned "today", and for a month chosen by its number. Each data function lists
 * Gregorian days with the Solar Hijri texts expected for them; the test function beside it pins
 * the clock to the row's day, calls the range functions without handing them a date, and compares.
 * The pinned clock is shared by all rows, so it has to be set before a range is asked for and
 * reset afterwards.
 */
#include "calendar/Clock.h"
#include "calendar/PeriodRanges.h"

#include <QTest>

// The date-range buttons' periods, each measured from a fixed "today".
class tst_PeriodRanges : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void ranges_data();
    void ranges();
    void monthRanges_data();
    void monthRanges();
};

namespace {
// The expected texts hold no time of day. Half past ten keeps the moment well away from midnight,
// where a shift of a few hours could change the date.
void setToday(const QDate &today)
{
    Clock::setFixedNow(QDateTime(today, QTime(10, 30)));
}
} // namespace

// Qt Test runs this after every data row, also after one that stopped at a failed comparison, so a
// row's pinned day does not leak into the next.
void tst_PeriodRanges::cleanup()
{
    Clock::setFixedNow(QDateTime());
}

void tst_PeriodRanges::ranges_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("todayText");
    QTest::addColumn<QString>("weekFrom");
    QTest::addColumn<QString>("weekTo");
    QTest::addColumn<QString>("monthTo");
    QTest::addColumn<QString>("yearTo");
    // 2026-12-19 is a Saturday, 2026-12-25 the Friday after it.
    QTest::newRow("Saturday") << QDate(2026, 12, 19) << "1405/09/28"
                              << "1405/09/28"
                              << "1405/10/04"
                              << "1405/09/30"
                              << "1405/12/29";
    // This Tuesday's week began in the month before: 28, 29 and 30 Azar and 1 to 4 Dey make the
    // seven days, while the month range follows the day itself into Dey.
    QTest::newRow("Tuesday") << QDate(2026, 12, 22) << "1405/10/01"
                             << "1405/09/28"
                             << "1405/10/04"
                             << "1405/10/30"
                             << "1405/12/29";
    QTest::newRow("Friday") << QDate(2026, 12, 25) << "1405/10/04"
                            << "1405/09/28"
                            << "1405/10/04"
                            << "1405/10/30"
                            << "1405/12/29";
    // Friday 1 Farvardin still belongs to the week that began in leap 1403: 25 to 30 Esfand are
    // six days, and the new year's first day is the seventh.
    QTest::newRow("week across the year end") << QDate(2025, 3, 21) << "1404/01/01"
                                              << "1403/12/25"
                                              << "1404/01/01"
                                              << "1404/01/31"
                                              << "1404/12/29";
    // In this row and the three after it the length of Esfand decides the end of both the month
    // and the year: 29 days in a common year, 30 in a leap one.
    QTest::newRow("Esfand of common 1389") << QDate(2011, 3, 1) << "1389/12/10"
                                           << "1389/12/07"
                                           << "1389/12/13"
                                           << "1389/12/29"
                                           << "1389/12/29";
    QTest::newRow("Esfand of leap 1391") << QDate(2013, 2, 28) << "1391/12/10"
                                         << "1391/12/05"
                                         << "1391/12/11"
                                         << "1391/12/30"
                                         << "1391/12/30";
    QTest::newRow("Esfand of leap 1403") << QDate(2025, 3, 1) << "1403/12/11"
                                         << "1403/12/11"
                                         << "1403/12/17"
                                         << "1403/12/30"
                                         << "1403/12/30";
    QTest::newRow("Esfand of common 1404") << QDate(2026, 3, 1) << "1404/12/10"
                                           << "1404/12/09"
                                           << "1404/12/15"
                                           << "1404/12/29"
                                           << "1404/12/29";
}

void tst_PeriodRanges::ranges()
{
    QFETCH(QDate, today);
    QFETCH(QString, todayText);
    QFETCH(QString, weekFrom);
    QFETCH(QString, weekTo);
    QFETCH(QString, monthTo);
    QFETCH(QString, yearTo);
    setToday(today);

    const DateTextRange day = todayRange();
    QCOMPARE(day.from, todayText);
    QCOMPARE(day.to, todayText);

    const DateTextRange week = thisWeekRange();
    QCOMPARE(week.from, weekFrom);
    QCOMPARE(week.to, weekTo);

    // The start needs no column: the first eight characters of "1405/09/28" are "1405/09/", and
    // "01" completes them.
    const DateTextRange month = thisMonthRange();
    QCOMPARE(month.from, todayText.left(8) + QStringLiteral("01"));
    QCOMPARE(month.to, monthTo);

    const DateTextRange year = thisYearRange();
    QCOMPARE(year.from, todayText.left(4) + QStringLiteral("/01/01"));
    QCOMPARE(year.to, yearTo);
}

void tst_PeriodRanges::monthRanges_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    // Both days lie in Dey, the tenth month, so the rows ask for months before and after the
    // current one. The year is expected to stay that of today either way.
    const QDate in1403(2024, 12, 22);
    const QDate in1404(2025, 12, 22);
    QTest::newRow("Farvardin") << in1403 << 1 << "1403/01/01"
                               << "1403/01/31";
    QTest::newRow("Shahrivar") << in1403 << 6 << "1403/06/01"
                               << "1403/06/31";
    QTest::newRow("Mehr") << in1403 << 7 << "1403/07/01"
                          << "1403/07/30";
    QTest::newRow("Bahman") << in1403 << 11 << "1403/11/01"
                            << "1403/11/30";
    QTest::newRow("Esfand of leap 1403") << in1403 << 12 << "1403/12/01"
                                         << "1403/12/30";
    QTest::newRow("Esfand of common 1404") << in1404 << 12 << "1404/12/01"
                                           << "1404/12/29";
    // A month number outside 1 to 12 gives two empty texts. QString compares null and empty as
    // equal, so either passes.
    QTest::newRow("month 0") << in1403 << 0 << ""
                             << "";
    QTest::newRow("month 13") << in1403 << 13 << ""
                              << "";
}

void tst_PeriodRanges::monthRanges()
{
    QFETCH(QDate, today);
    QFETCH(int, month);
    QFETCH(QString, from);
    QFETCH(QString, to);
    setToday(today);
    const DateTextRange range = monthRange(month);
    QCOMPARE(range.from, from);
    QCOMPARE(range.to, to);
}

QTEST_GUILESS_MAIN(tst_PeriodRanges)
#include "tst_periodranges.moc"
