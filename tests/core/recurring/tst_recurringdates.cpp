// The occurrence dates of a schedule. Every expected date is worked from the calendar: months 1-6
// have 31 days, 7-11 have 30, Esfand 30 in a leap year (1403, 1408) and 29 otherwise (1404-1407),
// so the day before 1404/01/01 is 1403/12/30;
// 1404/01/01 is a Friday, so 1404/01/08 is one too, 1404/02/01 a Monday and 1404/03/01 a Thursday.
#include "core/recurring/RecurringDates.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Checks which dates a schedule yields and why a schedule is refused. Small builders make a
// schedule from an interval and a start, then add a month day, a Friday rule, a count or an end to
// a copy of it. The _data slots fill tables of named rows, and QTest runs the slot of the same
// name once for each row, fetching the columns by name. Declaring the metatype lets a QVariant
// hold a schedule, which the table columns and QFETCH depend on.
Q_DECLARE_METATYPE(RecurringSchedule)

namespace {

// Month day, Friday rule, count and end stay at the defaults of RecurringSchedule. The rows below
// rely on them: the start's own day is repeated, and a Friday stays where it is.
RecurringSchedule every(int n, RecurringUnit unit, const QString &start)
{
    RecurringSchedule schedule;
    schedule.start = start;
    schedule.every = n;
    schedule.unit = unit;
    return schedule;
}

// The schedule comes in by value, so a shared base such as monthly or rent is unchanged after the
// call and can feed several rows.
RecurringSchedule onDay(RecurringSchedule schedule, int day)
{
    schedule.monthDay = RecurringMonthDay::FixedDay;
    schedule.day = day;
    return schedule;
}

RecurringSchedule onLastDay(RecurringSchedule schedule)
{
    schedule.monthDay = RecurringMonthDay::LastDay;
    return schedule;
}

RecurringSchedule moved(RecurringSchedule schedule, RecurringFriday friday)
{
    schedule.friday = friday;
    return schedule;
}

RecurringSchedule times(RecurringSchedule schedule, int count)
{
    schedule.count = count;
    return schedule;
}

RecurringSchedule until(RecurringSchedule schedule, const QString &date)
{
    schedule.until = date;
    return schedule;
}

} // namespace

class tst_RecurringDates : public QObject
{
    Q_OBJECT

private slots:
    void between_data();
    void between();
    void nextStartsOnTheDayAsked();
    void validate_data();
    void validate();
};

void tst_RecurringDates::between_data()
{
    // Names and types here must match the QFETCH calls in between(); a mismatch shows up when the
    // test runs, not when it compiles.
    QTest::addColumn<RecurringSchedule>("schedule");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("dates");
    using U = RecurringUnit;

    // The wanted day stays 31 throughout and is cut to the length of each month: 07/31 does not
    // exist, so Mehr gives 07/30.
    QTest::newRow("day 31 of the start, clamped to each month, leap Esfand")
        << every(1, U::Months, u"1403/01/31"_s) << u"1403/01/01"_s << u"1403/12/30"_s
        << QStringList{u"1403/01/31"_s, u"1403/02/31"_s, u"1403/03/31"_s, u"1403/04/31"_s,
                       u"1403/05/31"_s, u"1403/06/31"_s, u"1403/07/30"_s, u"1403/08/30"_s,
                       u"1403/09/30"_s, u"1403/10/30"_s, u"1403/11/30"_s, u"1403/12/30"_s};
    // The short Esfand must not become the new base. After 1404/12/29 the next date is 1405/01/31,
    // not 1405/01/29.
    QTest::newRow("day 31 in a common year's Esfand is 12/29, and 31 again in Farvardin")
        << onDay(every(1, U::Months, u"1404/06/01"_s), 31) << u"1404/06/01"_s << u"1405/01/31"_s
        << QStringList{u"1404/06/31"_s, u"1404/07/30"_s, u"1404/08/30"_s, u"1404/09/30"_s,
                       u"1404/10/30"_s, u"1404/11/30"_s, u"1404/12/29"_s, u"1405/01/31"_s};
    QTest::newRow("day 31 in Mehr") << onDay(every(1, U::Months, u"1405/07/01"_s), 31) << u"1405/07/01"_s
                                    << u"1405/07/30"_s << QStringList{u"1405/07/30"_s};
    // Day 5 of the first month, 1403/01/05, lies before the start 1403/01/20, so it is dropped
    // rather than moved and 1403/02/05 comes first.
    QTest::newRow("a fixed day before the start's day begins next month")
        << onDay(every(1, U::Months, u"1403/01/20"_s), 5) << u"1403/01/01"_s << u"1403/03/31"_s
        << QStringList{u"1403/02/05"_s, u"1403/03/05"_s};
    QTest::newRow("last day of the month across the leap Esfand")
        << times(onLastDay(every(1, U::Months, u"1403/11/01"_s)), 4) << u"1403/01/01"_s << u"1404/12/29"_s
        << QStringList{u"1403/11/30"_s, u"1403/12/30"_s, u"1404/01/31"_s, u"1404/02/31"_s};
    // The day is taken from the start again for every year. Stepping on from 1404/12/29 would lose
    // the 30 and give 12/29 in 1408 as well.
    QTest::newRow("yearly from the leap day: 12/29 in common years, 12/30 again in 1408")
        << every(1, U::Years, u"1403/12/30"_s) << u"1403/01/01"_s << u"1408/12/30"_s
        << QStringList{u"1403/12/30"_s, u"1404/12/29"_s, u"1405/12/29"_s,
                       u"1406/12/29"_s, u"1407/12/29"_s, u"1408/12/30"_s};
    QTest::newRow("yearly on the last day")
        << onLastDay(every(1, U::Years, u"1403/12/01"_s)) << u"1403/01/01"_s << u"1405/12/29"_s
        << QStringList{u"1403/12/30"_s, u"1404/12/29"_s, u"1405/12/29"_s};
    // The end date is inclusive: 1403/11/15 plus two months is 1404/01/15, the end itself, and it
    // is still listed although the range runs on to 1405/01/01.
    QTest::newRow("every two months until an end date that is an occurrence")
        << until(every(2, U::Months, u"1403/05/15"_s), u"1404/01/15"_s) << u"1403/01/01"_s << u"1405/01/01"_s
        << QStringList{u"1403/05/15"_s, u"1403/07/15"_s, u"1403/09/15"_s, u"1403/11/15"_s, u"1404/01/15"_s};
    QTest::newRow("an end date the day before an occurrence")
        << until(every(1, U::Months, u"1403/01/10"_s), u"1403/03/09"_s) << u"1403/01/01"_s << u"1403/12/30"_s
        << QStringList{u"1403/01/10"_s, u"1403/02/10"_s};
    // From 1403/12/25 five days lead to 12/30 and five more to 1404/01/05. The next row has one
    // day less in Esfand, so the same step lands on 01/06.
    QTest::newRow("every 10 days over a leap new year")
        << times(every(10, U::Days, u"1403/12/25"_s), 3) << u"1403/01/01"_s << u"1405/01/01"_s
        << QStringList{u"1403/12/25"_s, u"1404/01/05"_s, u"1404/01/15"_s};
    QTest::newRow("every 10 days over a common new year")
        << times(every(10, U::Days, u"1404/12/25"_s), 2) << u"1404/01/01"_s << u"1406/01/01"_s
        << QStringList{u"1404/12/25"_s, u"1405/01/06"_s};
    QTest::newRow("weekly") << every(1, U::Weeks, u"1403/01/01"_s) << u"1403/01/01"_s << u"1403/01/31"_s
                            << QStringList{u"1403/01/01"_s, u"1403/01/08"_s, u"1403/01/15"_s, u"1403/01/22"_s,
                                           u"1403/01/29"_s};
    // 1403/01/05 uses up one of the three occurrences although it lies before the range, which
    // leaves two to list.
    QTest::newRow("the count runs from the start, not from the range")
        << times(every(1, U::Months, u"1403/01/05"_s), 3) << u"1403/02/01"_s << u"1403/12/30"_s
        << QStringList{u"1403/02/05"_s, u"1403/03/05"_s};
    // Moving a date does not shift the ones after it: 1404/01/01 becomes 01/02, yet the next date
    // is worked from day 1 again and is 02/01.
    QTest::newRow("a Friday moved after, Monday and Thursday kept")
        << times(moved(onDay(every(1, U::Months, u"1404/01/01"_s), 1), RecurringFriday::After), 3)
        << u"1404/01/01"_s << u"1404/12/29"_s
        << QStringList{u"1404/01/02"_s, u"1404/02/01"_s, u"1404/03/01"_s};
    // The start limits the planned date, not the moved one: 1404/01/01 goes back to 1403/12/30, is
    // listed, and counts as the first of the two.
    QTest::newRow("a Friday moved before, even before the start")
        << times(moved(every(1, U::Months, u"1404/01/01"_s), RecurringFriday::Before), 2) << u"1403/12/01"_s
        << u"1404/12/29"_s << QStringList{u"1403/12/30"_s, u"1404/02/01"_s};
    QTest::newRow("a Friday kept") << times(every(1, U::Weeks, u"1404/01/01"_s), 2) << u"1404/01/01"_s
                                   << u"1404/12/29"_s << QStringList{u"1404/01/01"_s, u"1404/01/08"_s};
    // Friday 01/01 moves onto Saturday 01/02, which is an occurrence itself, and the two merge.
    // Friday 01/08 does the same with 01/09, so 01/08 is absent and 01/09 appears once.
    QTest::newRow("every day, Fridays moved after: the Saturday counts once")
        << moved(every(1, U::Days, u"1404/01/01"_s), RecurringFriday::After) << u"1404/01/01"_s
        << u"1404/01/09"_s << QStringList{u"1404/01/02"_s, u"1404/01/03"_s, u"1404/01/04"_s, u"1404/01/05"_s,
                                          u"1404/01/06"_s, u"1404/01/07"_s, u"1404/01/09"_s};
    // The merged pair takes one of the three counts. If Friday and Saturday were counted apart,
    // the list would stop at 01/03.
    QTest::newRow("every day, Fridays moved after, counted once")
        << times(moved(every(1, U::Days, u"1404/01/01"_s), RecurringFriday::After), 3) << u"1404/01/01"_s
        << u"1404/12/29"_s << QStringList{u"1404/01/02"_s, u"1404/01/03"_s, u"1404/01/04"_s};
    QTest::newRow("a range before the start")
        << every(1, U::Months, u"1404/01/10"_s) << u"1403/01/01"_s << u"1404/01/09"_s << QStringList{};
    // An interval of 0 would never move forward, so between() must answer it with an empty list.
    QTest::newRow("a refused schedule has no dates")
        << every(0, U::Months, u"1404/01/10"_s) << u"1404/01/01"_s << u"1404/12/29"_s << QStringList{};
}

void tst_RecurringDates::between()
{
    QFETCH(RecurringSchedule, schedule);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QStringList, dates);
    QCOMPARE(RecurringDates::between(schedule, from, to), dates);
}

// The day asked for is included: from 1403/12/01 the first of three dates is 12/01 itself, while
// from 12/02 it is 1404/01/01.
void tst_RecurringDates::nextStartsOnTheDayAsked()
{
    const RecurringSchedule rent = onDay(every(1, RecurringUnit::Months, u"1403/01/01"_s), 1);
    QCOMPARE(RecurringDates::next(rent, u"1403/12/01"_s, 3),
             (QStringList{u"1403/12/01"_s, u"1404/01/01"_s, u"1404/02/01"_s}));
    QCOMPARE(RecurringDates::firstOnOrAfter(rent, u"1403/12/02"_s), u"1404/01/01"_s);
    // Two occurrences are 1403/01/01 and 02/01, so nothing is left from 03/01 on, and the answer
    // is an empty string.
    QCOMPARE(RecurringDates::firstOnOrAfter(times(rent, 2), u"1403/03/01"_s), QString());
}

void tst_RecurringDates::validate_data()
{
    QTest::addColumn<RecurringSchedule>("schedule");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("message");
    using U = RecurringUnit;
    const RecurringSchedule monthly = every(1, U::Months, u"1404/01/10"_s);
    // An accepted schedule is reported by an empty field and an empty message.
    QTest::newRow("fine") << monthly << QString() << QString();
    QTest::newRow("no start") << every(1, U::Months, QString()) << RecurringDates::StartField
                              << RecurringDates::StartMissingMessage;
    // 1404 is a common year whose Esfand ends on the 29th. An impossible start gets the same
    // message as an empty one.
    QTest::newRow("Esfand 30 of a common year")
        << every(1, U::Months, u"1404/12/30"_s) << RecurringDates::StartField
        << RecurringDates::StartMissingMessage;
    QTest::newRow("every 0") << every(0, U::Months, u"1404/01/10"_s) << RecurringDates::EveryField
                             << RecurringDates::EveryRangeMessage;
    QTest::newRow("every 1000") << every(1000, U::Days, u"1404/01/10"_s) << RecurringDates::EveryField
                                << RecurringDates::EveryRangeMessage;
    QTest::newRow("day 32") << onDay(monthly, 32) << RecurringDates::DayField
                            << RecurringDates::DayRangeMessage;
    // A month day other than the start's has no meaning for a weekly schedule, so it is refused
    // instead of ignored.
    QTest::newRow("a day of the month weekly")
        << onLastDay(every(1, U::Weeks, u"1404/01/10"_s)) << RecurringDates::DayField
        << RecurringDates::DayNeedsMonthsMessage;
    // One day before the start 1404/01/10 is already too early. The next row shows that an end
    // with month 13 gets the same message.
    QTest::newRow("end before start") << until(monthly, u"1404/01/09"_s) << RecurringDates::UntilField
                                      << RecurringDates::UntilInvalidMessage;
    QTest::newRow("end not a date") << until(monthly, u"1404/13/01"_s) << RecurringDates::UntilField
                                    << RecurringDates::UntilInvalidMessage;
    QTest::newRow("negative count") << times(monthly, -1) << RecurringDates::CountField
                                    << RecurringDates::CountRangeMessage;
}

void tst_RecurringDates::validate()
{
    QFETCH(RecurringSchedule, schedule);
    QFETCH(QString, field);
    QFETCH(QString, message);
    const ValidationResult result = RecurringDates::validate(schedule);
    QCOMPARE(result.field, field);
    QCOMPARE(result.message, message);
}

// The guiless main creates a QCoreApplication, so the test runs without a display. The class is
// declared in this source file, which is why the moc output is included after it.
QTEST_GUILESS_MAIN(tst_RecurringDates)
#include "tst_recurringdates.moc"
