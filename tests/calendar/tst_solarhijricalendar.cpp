/*
 * Exercises the calendar functions from leap years and day numbers up to conversions, date texts
 * and names. Most tests come in pairs: a data function fills a table, and the function it is named
 * after runs once for each row; the others loop over days or compare directly. A bool picks the
 * Solar Hijri or the Gregorian rules in the functions that serve both calendars. The two
 * conversions overwrite the year, month and day they are given, so the tests reload or copy these
 * before each use. Only normalize() pins the clock, because its short years are completed from the
 * current date.
 */
#include "TestEnv.h"
#include "calendar/Clock.h"
#include "calendar/ShortYear.h"
#include "calendar/SolarHijriCalendar.h"

#include <QFile>
#include <QScopeGuard>
#include <QTest>

// The calendar arithmetic: leap years, validity, day numbering, both conversions (against dates
// cross-checked with the official calendar), the date texts and the names.
class tst_SolarHijriCalendar : public QObject
{
    Q_OBJECT

private slots:
    void leapYears_data();
    void leapYears();
    void validity_data();
    void validity();
    void dayOfYearRoundTrip();
    void dayOfYearBeyondTheYear_data();
    void dayOfYearBeyondTheYear();
    void knownDates_data();
    void knownDates();
    void crossCheckedVectors_data();
    void crossCheckedVectors();
    void everyDayConvertsBackAndFollowsTheDayBefore();
    void conversionFailuresLeaveValuesUnchanged_data();
    void conversionFailuresLeaveValuesUnchanged();
    void dateText();
    void normalize_data();
    void normalize();
    void normalizeFailures_data();
    void normalizeFailures();
    void shortYears_data();
    void shortYears();
    void storedDateTexts_data();
    void storedDateTexts();
    void textToDate_data();
    void textToDate();
    void oneMonthLater_data();
    void oneMonthLater();
    void names();
    void calendarDateFormats_data();
    void calendarDateFormats();
};

void tst_SolarHijriCalendar::leapYears_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<bool>("solarHijri");
    QTest::addColumn<bool>("leap");
    // After 1403 the next leap year is 1408, five years later and not four. A plain rule of every
    // fourth year would fail on 1408 and on the common 1407 in the list below.
    for (const int year : {1387, 1391, 1395, 1399, 1403, 1408, 1436})
        QTest::addRow("SH %d leap", year) << year << true << true;
    for (const int year : {1388, 1400, 1402, 1404, 1405, 1407, 1437})
        QTest::addRow("SH %d common", year) << year << true << false;
    // 1900 divides by 100 but not by 400, so it is common; 2000 divides by 400 and is leap.
    QTest::newRow("G 1900") << 1900 << false << false;
    QTest::newRow("G 2000") << 2000 << false << true;
    QTest::newRow("G 2024") << 2024 << false << true;
    QTest::newRow("G 2025") << 2025 << false << false;
}

// Checks three functions against the same flag, so that they can't disagree about a year. The
// month whose length varies is the twelfth in the Solar Hijri calendar (29 or 30 days) and the
// second in the Gregorian one (28 or 29).
void tst_SolarHijriCalendar::leapYears()
{
    QFETCH(int, year);
    QFETCH(bool, solarHijri);
    QFETCH(bool, leap);
    QCOMPARE(isLeapYear(year, solarHijri), leap);
    const int lastMonth = solarHijri ? 12 : 2;
    const int longest = solarHijri ? 30 : 29;
    QCOMPARE(daysInMonth(year, lastMonth, solarHijri), leap ? longest : longest - 1);
    // The number of the year's last day is the year's length. For a common Solar Hijri year that
    // is 6 × 31 + 5 × 30 + 29 = 365. Esfand's last day has to be looked up, while December always
    // ends on the 31st.
    QCOMPARE(dayOfYear(year, 12, solarHijri ? daysInMonth(year, 12, true) : 31, solarHijri),
             leap ? 366 : 365);
}

// The rows stand on both sides of each limit: years 1 and 9999 are valid, 0 and 10000 are not;
// months 0 and 13 and day 0 are refused. Shahrivar, the sixth month, is the last with 31 days, so
// 31 is valid there and not in Mehr.
void tst_SolarHijriCalendar::validity_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<bool>("solarHijri");
    QTest::addColumn<bool>("valid");
    QTest::newRow("SH Mehr 31") << 1389 << 7 << 31 << true << false;
    QTest::newRow("SH Shahrivar 31") << 1389 << 6 << 31 << true << true;
    QTest::newRow("SH Esfand 30 leap 1387") << 1387 << 12 << 30 << true << true;
    QTest::newRow("SH Esfand 30 common 1388") << 1388 << 12 << 30 << true << false;
    QTest::newRow("SH Esfand 30 leap 1403") << 1403 << 12 << 30 << true << true;
    QTest::newRow("SH Esfand 30 common 1404") << 1404 << 12 << 30 << true << false;
    QTest::newRow("SH year 0") << 0 << 1 << 1 << true << false;
    QTest::newRow("SH year 1") << 1 << 1 << 1 << true << true;
    QTest::newRow("SH year 9999") << 9999 << 1 << 1 << true << true;
    QTest::newRow("SH year 10000") << 10000 << 1 << 1 << true << false;
    QTest::newRow("SH month 0") << 1389 << 0 << 1 << true << false;
    QTest::newRow("SH month 13") << 1389 << 13 << 1 << true << false;
    QTest::newRow("SH day 0") << 1389 << 1 << 0 << true << false;
    QTest::newRow("G Feb 29 2012") << 2012 << 2 << 29 << false << true;
    QTest::newRow("G Feb 29 2013") << 2013 << 2 << 29 << false << false;
    QTest::newRow("G Apr 31") << 2013 << 4 << 31 << false << false;
    QTest::newRow("G 9999-12-31") << 9999 << 12 << 31 << false << true;
    QTest::newRow("G year 0") << 0 << 1 << 1 << false << false;
}

void tst_SolarHijriCalendar::validity()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(bool, solarHijri);
    QFETCH(bool, valid);
    QCOMPARE(isValidDate(year, month, day, solarHijri), valid);
    // Day numbers start at 1, which leaves 0 free as dayOfYear()'s answer for a date that does not
    // exist.
    if (!valid)
        QCOMPARE(dayOfYear(year, month, day, solarHijri), 0);
}

// Walks through the year with daysInMonth() as the inner limit, so month lengths, day numbers and
// the way back are checked against one another.
void tst_SolarHijriCalendar::dayOfYearRoundTrip()
{
    // A common and a leap year of each calendar, every day: the numbering has no gaps and inverts.
    const QList<std::pair<int, bool>> years = {{1402, true}, {1403, true}, {2023, false}, {2024, false}};
    for (const auto &[year, solarHijri] : years) {
        int expected = 0;
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= daysInMonth(year, month, solarHijri); ++day) {
                // The counter is raised inside the comparison, so the lines below already use this
                // day's number.
                QCOMPARE(dayOfYear(year, month, day, solarHijri), ++expected);
                // Neither value can be a real month or day, so a call that returned true without
                // setting them would fail the comparisons.
                int backMonth = -1;
                int backDay = -1;
                QVERIFY(dayOfYearToDate(expected, year, solarHijri, backMonth, backDay));
                QCOMPARE(backMonth, month);
                QCOMPARE(backDay, day);
            }
        }
        // The loops only show that the numbers follow on; this shows that no day was left out at
        // the end, which would otherwise pass unseen.
        QCOMPARE(expected, isLeapYear(year, solarHijri) ? 366 : 365);
    }
}

// The number 366 is refused in a common year only, so a leap year is tried with 367. Each row is
// the first number past the end of its year.
void tst_SolarHijriCalendar::dayOfYearBeyondTheYear_data()
{
    QTest::addColumn<int>("dayOfYear");
    QTest::addColumn<int>("year");
    QTest::addColumn<bool>("solarHijri");
    QTest::newRow("SH 366 of a common year") << 366 << 1404 << true;
    QTest::newRow("SH 367 of a leap year") << 367 << 1403 << true;
    QTest::newRow("G 366 of a common year") << 366 << 2025 << false;
    QTest::newRow("G 367 of a leap year") << 367 << 2024 << false;
}

// On failure dayOfYearToDate() sets month and day to 0, unlike the two conversions, which leave
// their arguments alone. Starting from -1 shows that the zeros were really written.
void tst_SolarHijriCalendar::dayOfYearBeyondTheYear()
{
    QFETCH(int, dayOfYear);
    QFETCH(int, year);
    QFETCH(bool, solarHijri);
    int month = -1;
    int day = -1;
    QVERIFY(!dayOfYearToDate(dayOfYear, year, solarHijri, month, day));
    QCOMPARE(month, 0);
    QCOMPARE(day, 0);
}

// The days sit around the places where an error of one day would show: both sides of Nowruz, leap
// days in either calendar, the turn of the Gregorian year and the ends of the long months. For
// example, 1388 is common, so 29 Esfand is followed at once by 1 Farvardin 1389.
void tst_SolarHijriCalendar::knownDates_data()
{
    QTest::addColumn<QDate>("gregorian");
    QTest::addColumn<QString>("solarHijri");
    QTest::newRow("Nowruz 1389") << QDate(2010, 3, 21) << "1389/01/01";
    QTest::newRow("last day of 1388") << QDate(2010, 3, 20) << "1388/12/29";
    QTest::newRow("leap day of 1387") << QDate(2009, 3, 20) << "1387/12/30";
    QTest::newRow("new year 2010") << QDate(2010, 1, 1) << "1388/10/11";
    QTest::newRow("end of 2010") << QDate(2010, 12, 31) << "1389/10/10";
    QTest::newRow("Feb 29 2012") << QDate(2012, 2, 29) << "1390/12/10";
    QTest::newRow("Mar 1 2012") << QDate(2012, 3, 1) << "1390/12/11";
    QTest::newRow("Shahrivar 31") << QDate(2010, 9, 22) << "1389/06/31";
    QTest::newRow("Mehr 30") << QDate(2010, 10, 22) << "1389/07/30";
    QTest::newRow("leap day of 1391") << QDate(2013, 3, 20) << "1391/12/30";
    QTest::newRow("end of 2024") << QDate(2024, 12, 31) << "1403/10/11";
    QTest::newRow("new year 2025") << QDate(2025, 1, 1) << "1403/10/12";
    QTest::newRow("leap day of 1403") << QDate(2025, 3, 20) << "1403/12/30";
    QTest::newRow("Nowruz 1404") << QDate(2025, 3, 21) << "1404/01/01";
    QTest::newRow("last day of 1404") << QDate(2026, 3, 20) << "1404/12/29";
    QTest::newRow("Nowruz 1405") << QDate(2026, 3, 21) << "1405/01/01";
    QTest::newRow("Dey 1 1405") << QDate(2026, 12, 22) << "1405/10/01";
}

// Each pair is checked both ways, through the text functions and not through the conversions on
// separate numbers.
void tst_SolarHijriCalendar::knownDates()
{
    QFETCH(QDate, gregorian);
    QFETCH(QString, solarHijri);
    QCOMPARE(dateToSolarHijriText(gregorian), solarHijri);
    QCOMPARE(solarHijriTextToDate(solarHijri), gregorian);
}

void tst_SolarHijriCalendar::crossCheckedVectors_data()
{
    QTest::addColumn<QDate>("gregorian");
    QTest::addColumn<QString>("solarHijri");
    // Facts kept in the repository, so that every clone checks all of them.
    QFile file(QStringLiteral(KVR_TEST_DATA_DIR "/calendar/vectors.csv"));
    // Text mode and trimmed() take the line ending off, so a file saved with either kind of line
    // ending reads the same. The folder comes in as a macro at build time, which makes the test
    // independent of the working directory.
    QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(file.fileName()));
    QCOMPARE(file.readLine().trimmed(), QByteArray("gregorian,solar_hijri"));
    int rows = 0;
    while (!file.atEnd()) {
        const QList<QByteArray> fields = file.readLine().trimmed().split(',');
        // Lines without exactly two fields, such as a blank one at the end, are passed over here;
        // if a row is lost this way, the count at the end catches it.
        if (fields.size() != 2)
            continue;
        const QDate gregorian = QDate::fromString(QString::fromLatin1(fields.at(0)), Qt::ISODate);
        QVERIFY2(gregorian.isValid(), fields.at(0).constData());
        // The Gregorian text is also the row's name, so a failed row tells its date.
        QTest::newRow(fields.at(0).constData()) << gregorian << QString::fromLatin1(fields.at(1));
        ++rows;
    }
    // Guards against a truncated or misread file passing with too few rows.
    QCOMPARE(rows, 516);
}

// The same three variables go through both conversions: first they hold the Gregorian date, then
// the Solar Hijri one, and after the second call the Gregorian one again. The second step
// therefore works on the first one's own result.
void tst_SolarHijriCalendar::crossCheckedVectors()
{
    QFETCH(QDate, gregorian);
    QFETCH(QString, solarHijri);
    int year = gregorian.year();
    int month = gregorian.month();
    int day = gregorian.day();
    QVERIFY(gregorianToSolarHijri(year, month, day));
    // The numbers are padded here by hand to four, two and two digits, so the comparison does not
    // rest on the code that writes date texts.
    QCOMPARE(QStringLiteral("%1/%2/%3")
                 .arg(year, 4, 10, QLatin1Char('0'))
                 .arg(month, 2, 10, QLatin1Char('0'))
                 .arg(day, 2, 10, QLatin1Char('0')),
             solarHijri);
    QVERIFY(solarHijriToGregorian(year, month, day));
    QCOMPARE(QDate(year, month, day), gregorian);
    QCOMPARE(solarHijriTextToDate(solarHijri), gregorian);
}

void tst_SolarHijriCalendar::everyDayConvertsBackAndFollowsTheDayBefore()
{
    // From the first day of Solar Hijri year 1 to the last Gregorian day: each day is the Solar
    // Hijri day after the previous one's, and converts back to itself, so the two conversions are
    // exact inverses without gaps or repeats.
    QDate gregorian(622, 3, 1);
    int year = gregorian.year();
    int month = gregorian.month();
    int day = gregorian.day();
    // Looks for the first day that can be converted instead of naming it. The variables are loaded
    // again from the date on each turn, and when the loop ends they hold the converted day, which
    // has to be 1/1/1.
    while (!gregorianToSolarHijri(year, month, day)) {
        gregorian = gregorian.addDays(1);
        year = gregorian.year();
        month = gregorian.month();
        day = gregorian.day();
    }
    QCOMPARE(year, 1);
    QCOMPARE(month, 1);
    QCOMPARE(day, 1);
    int previousYear = year;
    int previousMonth = month;
    int previousDay = day;
    // The loop covers more than three million days, so it uses plain conditions, and QFAIL names
    // the Gregorian day at which it stops.
    for (gregorian = gregorian.addDays(1); gregorian <= QDate(9999, 12, 31);
         gregorian = gregorian.addDays(1)) {
        year = gregorian.year();
        month = gregorian.month();
        day = gregorian.day();
        if (!gregorianToSolarHijri(year, month, day))
            QFAIL(qPrintable(gregorian.toString(Qt::ISODate)));
        // Exactly three steps are allowed: the next day in the month, the first of the next month,
        // or 1 Farvardin of the next year. The last two also ask that the day before was the last
        // of its month, so a month cut short or run too long fails.
        const bool nextDay = year == previousYear && month == previousMonth && day == previousDay + 1;
        const bool nextMonth = year == previousYear && month == previousMonth + 1 && day == 1 &&
                               previousDay == daysInMonth(previousYear, previousMonth, true);
        const bool nextYear = year == previousYear + 1 && month == 1 && day == 1 && previousMonth == 12 &&
                              previousDay == daysInMonth(previousYear, 12, true);
        if (!nextDay && !nextMonth && !nextYear)
            QFAIL(qPrintable(gregorian.toString(Qt::ISODate)));
        // These must be saved before the conversion back, which overwrites year, month and day
        // with the Gregorian date.
        previousYear = year;
        previousMonth = month;
        previousDay = day;
        if (!solarHijriToGregorian(year, month, day) || QDate(year, month, day) != gregorian)
            QFAIL(qPrintable(gregorian.toString(Qt::ISODate)));
    }
    // The Solar Hijri day after 31 December 9999 has no Gregorian date in range.
    year = previousYear;
    month = previousMonth;
    day = previousDay + 1;
    QVERIFY(!solarHijriToGregorian(year, month, day));
}

void tst_SolarHijriCalendar::conversionFailuresLeaveValuesUnchanged_data()
{
    QTest::addColumn<bool>("fromGregorian");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::newRow("G Feb 29 of a common year") << true << 2013 << 2 << 29;
    QTest::newRow("G month 13") << true << 2013 << 13 << 1;
    // A real Gregorian date can still be refused: this one comes before the first Solar Hijri
    // year, for which there is no valid year number.
    QTest::newRow("G before Solar Hijri year 1") << true << 621 << 12 << 31;
    QTest::newRow("SH Esfand 30 of a common year") << false << 1404 << 12 << 30;
    QTest::newRow("SH Mehr 31") << false << 1389 << 7 << 31;
    // 29 Esfand exists in every Solar Hijri year, so the date itself is valid. It is refused
    // because its Gregorian counterpart lies more than 600 years past 9999.
    QTest::newRow("SH beyond Gregorian 9999") << false << 9999 << 12 << 29;
}

// The conversions work in place, so a caller may go on using its values after a false. Copies are
// passed in, and the fetched originals serve for the comparison.
void tst_SolarHijriCalendar::conversionFailuresLeaveValuesUnchanged()
{
    QFETCH(bool, fromGregorian);
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    int y = year;
    int m = month;
    int d = day;
    QVERIFY(!(fromGregorian ? gregorianToSolarHijri(y, m, d) : solarHijriToGregorian(y, m, d)));
    QCOMPARE(y, year);
    QCOMPARE(m, month);
    QCOMPARE(d, day);
}

// 21 March 2010 is 1 Farvardin, so 5 April, 15 days later, is the 16th. The error argument is
// optional and stays empty on success.
void tst_SolarHijriCalendar::dateText()
{
    QCOMPARE(dateToSolarHijriText(QDate(2010, 4, 5)), QStringLiteral("1389/01/16"));
    QString error;
    QCOMPARE(dateToSolarHijriText(QDate(2010, 4, 5), &error), QStringLiteral("1389/01/16"));
    QVERIFY(error.isEmpty());
    // Two kinds of failure give the same answer, an empty text and the message: a day before Solar
    // Hijri year 1 and a null QDate. The message is cleared on each turn so that the second can't
    // pass on the first one's text.
    for (const QDate &date : {QDate(600, 1, 1), QDate()}) {
        error.clear();
        QCOMPARE(dateToSolarHijriText(date, &error), QString());
        QCOMPARE(error, QStringLiteral("  تاریخ معتبر نیست  "));
    }
}

void tst_SolarHijriCalendar::normalize_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("two-digit year") << "89/1/5"
                                    << "1389/01/05";
    QTest::newRow("three-digit year") << "389/1/5"
                                      << "1389/01/05";
    // Typed on 1404/09/30: a short year lies between 79 years back and 20 ahead (ShortYear.h).
    QTest::newRow("one-digit year") << "5/1/5"
                                    << "1405/01/05";
    QTest::newRow("two digits of this century") << "05/10/01"
                                                << "1405/10/01";
    QTest::newRow("already complete") << "1389/01/05"
                                      << "1389/01/05";
    QTest::newRow("last day of Mehr") << "1389/7/30"
                                      << "1389/07/30";
    QTest::newRow("leap day of 1403") << "1403/12/30"
                                      << "1403/12/30";
    // A part may have more zeros than it needs: "005" is read as the number 5 and written back
    // with two digits.
    QTest::newRow("zeros padded day") << "1389/1/005"
                                      << "1389/01/05";
}

void tst_SolarHijriCalendar::normalize()
{
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    // 21 December 2025 is 30 Azar 1404, so short years fall between 1325 and 1424: "5" and "05"
    // become 1405, and "89" becomes 1389. With the real date, the expected years would drift as
    // time passes.
    Clock::setFixedNow(QDateTime(QDate(2025, 12, 21), QTime(12, 0)));
    // A failed check returns from the function at once. The guard still runs then, so the pinned
    // time does not reach the tests that follow.
    const auto restore = qScopeGuard([] { Clock::setFixedNow({}); });
    QString out;
    QString error;
    QVERIFY2(normalizeSolarHijriText(typed, out, error), qPrintable(error));
    QCOMPARE(out, expected);
}

// The window has exactly 100 years, so each two-digit year has one place in it. The rows for 24
// and 25 are its two ends: 1404 + 20 = 1424 and 1404 − 79 = 1325.
void tst_SolarHijriCalendar::shortYears_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("solarHijri");
    QTest::addColumn<int>("currentYear");
    QTest::addColumn<QString>("year");

    // Current year 1404: the window is 1325 to 1424.
    QTest::newRow("05") << "05" << true << 1404 << "1405";
    QTest::newRow("5") << "5" << true << 1404 << "1405";
    QTest::newRow("89") << "89" << true << 1404 << "1389";
    QTest::newRow("30") << "30" << true << 1404 << "1330";
    QTest::newRow("24: twenty ahead") << "24" << true << 1404 << "1424";
    QTest::newRow("25: seventy-nine back") << "25" << true << 1404 << "1325";
    QTest::newRow("00") << "00" << true << 1404 << "1400";
    QTest::newRow("three digits") << "389" << true << 1404 << "1389";
    // A year of four digits is kept even when it lies outside the window.
    QTest::newRow("four digits") << "1305" << true << 1404 << "1305";
    // The window moves with the year: in 1380, "05" was 1305 and "99" 1399.
    QTest::newRow("05 in 1380") << "05" << true << 1380 << "1305";
    QTest::newRow("99 in 1380") << "99" << true << 1380 << "1399";
    QTest::newRow("Gregorian 26") << "26" << false << 2025 << "2026";
    QTest::newRow("Gregorian 45") << "45" << false << 2025 << "2045";
    // For 2025 the window runs from 1946 to 2045, so 45 and 46 are neighbours as typed but 99
    // years apart when completed.
    QTest::newRow("Gregorian 46") << "46" << false << 2025 << "1946";
    QTest::newRow("Gregorian three digits") << "026" << false << 2025 << "2026";
    QTest::newRow("not digits stay for the caller to refuse") << "8a" << true << 1404 << "8a";
    QTest::newRow("empty stays empty") << "" << true << 1404 << "";
}

// The current year is handed in as an argument, so no clock needs to be pinned here.
void tst_SolarHijriCalendar::shortYears()
{
    QFETCH(QString, typed);
    QFETCH(bool, solarHijri);
    QFETCH(int, currentYear);
    QFETCH(QString, year);
    QCOMPARE(completeShortYear(typed, solarHijri, currentYear), year);
}

// The check for stored texts is stricter than normalizeSolarHijriText(): "1389/1/5" can be typed
// but is not valid as stored. Ten characters are not enough either; the slashes have to be in
// place, the day has to exist, and a year such as 0389 is refused.
void tst_SolarHijriCalendar::storedDateTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("a date") << "1389/01/05" << true;
    QTest::newRow("leap day of 1403") << "1403/12/30" << true;
    QTest::newRow("Esfand 30 of common 1404") << "1404/12/30" << false;
    QTest::newRow("month 13, day 45") << "1389/13/45" << false;
    QTest::newRow("ten digits") << "2222222222" << false;
    QTest::newRow("not padded") << "1389/1/5" << false;
    QTest::newRow("dashes") << "1389-01-05" << false;
    QTest::newRow("short year") << "0389/01/05" << false;
    QTest::newRow("empty") << "" << false;
}

void tst_SolarHijriCalendar::storedDateTexts()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(isValidSolarHijriText(text), valid);
}

// None of these rows has a year of one to three digits to complete, so the result does not hang on
// the current date and the clock is left alone.
void tst_SolarHijriCalendar::normalizeFailures_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("Mehr 31") << "1389/7/31";
    QTest::newRow("letters in the month") << "1389/ab/01";
    QTest::newRow("Esfand 30 of common 1388") << "1388/12/30";
    QTest::newRow("Esfand 30 of common 1404") << "1404/12/30";
    QTest::newRow("month 13") << "1389/13/01";
    QTest::newRow("day 0") << "1389/01/00";
    QTest::newRow("no slash") << "13890105";
    QTest::newRow("one slash") << "1389/01";
    QTest::newRow("dashes") << "1389-01-05";
    QTest::newRow("empty") << "";
    // Qt's own number parsing accepts a leading plus sign, so a part has to be checked for digits
    // as well as converted.
    QTest::newRow("sign") << "1389/+1/05";
    QTest::newRow("trailing letter") << "1389/01/05x";
    QTest::newRow("five-digit year") << "12345/01/01";
    QTest::newRow("ten characters, month 13") << "1389/13/45";
}

// As with the date in words, a refused text sets the message and leaves the output as the caller
// had it.
void tst_SolarHijriCalendar::normalizeFailures()
{
    QFETCH(QString, typed);
    QString out = QStringLiteral("untouched");
    QString error;
    QVERIFY(!normalizeSolarHijriText(typed, out, error));
    QCOMPARE(error, QStringLiteral("تاریخ وارد شده معتبر نمی‌باشد"));
    QCOMPARE(out, QStringLiteral("untouched"));
}

void tst_SolarHijriCalendar::textToDate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("expected");
    QTest::newRow("Shahrivar 31") << "1389/06/31" << QDate(2010, 9, 22);
    // Unlike the checks above, solarHijriTextToDate() accepts a day up to 31 that its month does
    // not have and takes the month's last day: 31 Mehr becomes 30 Mehr, which is 22 October 2010.
    // Day 0, month 13 and year 0 are not moved into range and give a null date.
    QTest::newRow("Mehr 31 is Mehr 30") << "1389/07/31" << QDate(2010, 10, 22);
    QTest::newRow("Esfand 30 of a common year is Esfand 29") << "1404/12/30" << QDate(2026, 3, 20);
    QTest::newRow("Esfand 31 of a leap year is Esfand 30") << "1403/12/31" << QDate(2025, 3, 20);
    QTest::newRow("letters") << "1389/ab/01" << QDate();
    QTest::newRow("month 13") << "1389/13/01" << QDate();
    QTest::newRow("day 0") << "1389/01/00" << QDate();
    QTest::newRow("year 0") << "0000/01/01" << QDate();
    QTest::newRow("empty") << "" << QDate();
}

void tst_SolarHijriCalendar::textToDate()
{
    QFETCH(QString, text);
    QFETCH(QDate, expected);
    QCOMPARE(solarHijriTextToDate(text), expected);
}

// Only the month moves on, and the year with it after month 12; the day is kept even where the new
// month is shorter. The result can thus be a text like "1389/07/31", which isValidSolarHijriText()
// would refuse but solarHijriTextToDate() reads as 30 Mehr.
void tst_SolarHijriCalendar::oneMonthLater_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("across the year end") << "1389/12/15"
                                         << "1390/01/15";
    QTest::newRow("day 31 kept across the year end") << "1389/12/31"
                                                     << "1390/01/31";
    QTest::newRow("day 31 kept into Mehr") << "1389/06/31"
                                           << "1389/07/31";
    QTest::newRow("into Esfand") << "1389/11/30"
                                 << "1389/12/30";
    QTest::newRow("Dey to Bahman") << "1405/10/01"
                                   << "1405/11/01";
    // A text that can't be read gives an empty one, so a caller has to expect that before using
    // the result as a date.
    QTest::newRow("not a date") << "1389/ab/01"
                                << "";
}

void tst_SolarHijriCalendar::oneMonthLater()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(addOneMonth(text), expected);
}

// The number lookups give an empty text just outside their range (0 and 32 for the day words, 0
// and 13 for the Solar Hijri months), so they can be called with an unchecked number.
void tst_SolarHijriCalendar::names()
{
    QCOMPARE(dayOrdinalWord(1), QStringLiteral("یکم"));
    QCOMPARE(dayOrdinalWord(23), QStringLiteral("بیست و سوم"));
    QCOMPARE(dayOrdinalWord(30), QStringLiteral("سی ام"));
    QCOMPARE(dayOrdinalWord(31), QStringLiteral("سی و یکم"));
    QCOMPARE(dayOrdinalWord(0), QString());
    QCOMPARE(dayOrdinalWord(32), QString());
    QCOMPARE(solarHijriMonthName(1), QStringLiteral("فروردین"));
    QCOMPARE(solarHijriMonthName(10), QStringLiteral("دی"));
    QCOMPARE(solarHijriMonthName(12), QStringLiteral("اسفند"));
    QCOMPARE(solarHijriMonthName(0), QString());
    QCOMPARE(solarHijriMonthName(13), QString());
    QCOMPARE(gregorianMonthName(10), QStringLiteral("اکتبر"));
    QCOMPARE(gregorianMonthName(13), QString());
    // Here 1 is Sunday, while weekPosition() below counts Saturday as 1. A position from
    // weekPosition() must not be passed on as a number for dayName().
    QCOMPARE(dayName(1), QStringLiteral("یکشنبه"));
    QCOMPARE(dayName(8), QString());
    // 19 December 2026 is a Saturday.
    const QDate saturday(2026, 12, 19);
    const QStringList week = {QStringLiteral("شنبه"),     QStringLiteral("یکشنبه"),
                              QStringLiteral("دوشنبه"),   QStringLiteral("سه شنبه"),
                              QStringLiteral("چهارشنبه"), QStringLiteral("پنجشنبه"),
                              QStringLiteral("جمعه")};
    // Seven days in a row from a known Saturday cover each weekday once and tie its name to its
    // position, 1 for Saturday up to 7 for Friday.
    for (int i = 0; i < 7; ++i) {
        QCOMPARE(dayName(saturday.addDays(i)), week.at(i));
        QCOMPARE(weekPosition(saturday.addDays(i)), i + 1);
    }
}

void tst_SolarHijriCalendar::calendarDateFormats_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<bool>("solarHijri");
    QTest::addColumn<QString>("expected");
    const QDate nowruz(2010, 3, 21);
    // Pattern letters work in upper and lower case, as this row and "yyyy/mm/dd" show. An "m"
    // stands for the month here, never for minutes.
    QTest::newRow("month and year") << "MMMM YYYY" << nowruz << true << "فروردین 1389";
    QTest::newRow("Gregorian month and year") << "MMMM YYYY" << nowruz << false << "مارس 2010";
    QTest::newRow("short month name") << "mmm" << QDate(2026, 12, 22) << true << "دی";
    QTest::newRow("numbers") << "yyyy/mm/dd" << nowruz << true << "1389/01/01";
    // A single letter gives the number without a leading zero, but "yy" keeps its two digits: 1405
    // is written "05".
    QTest::newRow("unpadded numbers") << "d/m/yy" << QDate(2026, 12, 22) << true << "1/10/05";
    QTest::newRow("day name") << "dddd d" << nowruz << true << "یکشنبه 1";
    // Text in single or double quotes is copied without the quotes and its letters are not read as
    // pattern letters; only the last "yyyy" becomes 1389.
    QTest::newRow("quoted text") << "'yyyy' \"d\" yyyy" << nowruz << true << "yyyy d 1389";
}

void tst_SolarHijriCalendar::calendarDateFormats()
{
    QFETCH(QString, pattern);
    QFETCH(QDate, date);
    QFETCH(bool, solarHijri);
    QFETCH(QString, expected);
    QCOMPARE(formatCalendarDate(pattern, date, solarHijri), expected);
}

// This main creates a QCoreApplication and no window system connection, so the tests also run on a
// machine without a display.
QTEST_GUILESS_MAIN(tst_SolarHijriCalendar)
#include "tst_solarhijricalendar.moc"
