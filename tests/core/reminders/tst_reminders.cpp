/*
 * Checks the date arithmetic of ReminderMoment on its own and then the queries and changes of
 * ReminderStore on a real database. The tests pass the current moment in as a fixed value and
 * never read the clock, so results do not depend on the day they run. Reminder moments are
 * Gregorian texts such as "2011/03/15" with a separate time text, while the due dates of cheques
 * and instalments are Persian texts such as "1390/01/20". Keep the two apart when adding rows: the
 * first decides whether a reminder is due, the second is used for sorting by due date.
 */
#include "TestEnv.h"
#include "core/AddReminder.h"
#include "core/reminders/ReminderMoment.h"
#include "core/reminders/ReminderStore.h"
#include "db/Database.h"

#include <QTest>

#include <memory>

// When a reminder is due, where each postponement moves it, and the store's lists, dismissal and
// postponement over a real database. Every moment is worked out on the Gregorian calendar.
class TestReminders : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void dueTest_data();
    void dueTest();
    void snooze_data();
    void snooze();
    void reminderDateOfAnImpossibleDueDay();
    void dueListOrderAndAmounts();
    void dismissAndSnoozeTouchOnlyTheirRows();

private:
    // The environment comes first so that it is destroyed last, after the database it opened.
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<Database> m_db;
};

// Runs before each data row too, so dueTest() can expect a count of exactly 0 or 1 from the single
// reminder it adds.
void TestReminders::init()
{
    m_env = std::make_unique<TestEnv>();
    m_db = std::make_unique<Database>();
    m_env->openDatabase(*m_db);
}

// The reverse of init(): the database goes before the environment that opened it.
void TestReminders::cleanup()
{
    m_db.reset();
    m_env.reset();
}

// The rows sit on both sides of the edge: a reminder is due at its exact second and not one second
// earlier. Others pair an earlier date with a later clock time, or the reverse, to show that the
// date decides before the time does.
void TestReminders::dueTest_data()
{
    QTest::addColumn<QString>("remDate");
    QTest::addColumn<QString>("remTime");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<bool>("due");

    const QDate today(2011, 3, 15);
    // 23:00 is later than 08:00 on the clock, yet the reminder is due because its date has passed.
    // Comparing the times alone would get this wrong.
    QTest::newRow("yesterday 23:00 at 08:00 today") << "2011/03/14"
                                                    << "23:00:00" << QDateTime(today, QTime(8, 0, 0)) << true;
    QTest::newRow("today 14:00 at 13:59:59") << "2011/03/15"
                                             << "14:00:00" << QDateTime(today, QTime(13, 59, 59)) << false;
    QTest::newRow("today 14:00 at 14:00:00") << "2011/03/15"
                                             << "14:00:00" << QDateTime(today, QTime(14, 0, 0)) << true;
    // The opposite case: 00:00:00 is the smaller time, but the date is still to come, so one
    // second before midnight it is not due.
    QTest::newRow("tomorrow 00:00 at 23:59:59") << "2011/03/16"
                                                << "00:00:00" << QDateTime(today, QTime(23, 59, 59)) << false;
    QTest::newRow("last year, any time") << "2010/12/31"
                                         << "23:59:59" << QDateTime(today, QTime(0, 0, 0)) << true;
}

void TestReminders::dueTest()
{
    QFETCH(QString, remDate);
    QFETCH(QString, remTime);
    QFETCH(QDateTime, now);
    QFETCH(bool, due);

    QCOMPARE(ReminderMoment::isDue(remDate, remTime, now), due);
    // The store's SQL applies the same test.
    addReminder(*m_db, QStringLiteral("چک"), ReminderStore::ChequeType, QStringLiteral("1"), remDate, remTime,
                QStringLiteral("1390/01/01"));
    // The count and the list are separate calls, so each is held to the same answer as isDue().
    QCOMPARE(ReminderStore::countDueAt(*m_db, now), due ? 1 : 0);
    QCOMPARE(ReminderStore::dueAt(*m_db, now).size(), due ? 1 : 0);
}

// The index is the position of the choice in snoozeCaptions(), and snoozedUntil() takes the same
// index. Inserting or moving a choice therefore shifts both the captions and the expected moments
// here.
void TestReminders::snooze_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");

    // The 31st is the useful start: adding months lands in shorter ones, and adding days or weeks
    // leaves January at once.
    const QDateTime janEnd(QDate(2011, 1, 31), QTime(10, 0, 0));
    QTest::newRow("5 minutes") << janEnd << 0 << "5 دقیقه دیگر"
                               << "2011/01/31"
                               << "10:05:00";
    QTest::newRow("15 minutes") << janEnd << 1 << "15 دقیقه دیگر"
                                << "2011/01/31"
                                << "10:15:00";
    QTest::newRow("30 minutes") << janEnd << 2 << "30 دقیقه دیگر"
                                << "2011/01/31"
                                << "10:30:00";
    QTest::newRow("45 minutes") << janEnd << 3 << "45 دقیقه دیگر"
                                << "2011/01/31"
                                << "10:45:00";
    QTest::newRow("1 hour") << janEnd << 4 << "1 ساعت دیگر"
                            << "2011/01/31"
                            << "11:00:00";
    QTest::newRow("2 hours") << janEnd << 5 << "2 ساعت دیگر"
                             << "2011/01/31"
                             << "12:00:00";
    QTest::newRow("3 hours") << janEnd << 6 << "3 ساعت دیگر"
                             << "2011/01/31"
                             << "13:00:00";
    QTest::newRow("4 hours") << janEnd << 7 << "4 ساعت دیگر"
                             << "2011/01/31"
                             << "14:00:00";
    QTest::newRow("5 hours") << janEnd << 8 << "5 ساعت دیگر"
                             << "2011/01/31"
                             << "15:00:00";
    QTest::newRow("10 hours") << janEnd << 9 << "10 ساعت دیگر"
                              << "2011/01/31"
                              << "20:00:00";
    // 10:00 plus 15 hours is 25:00, that is 01:00 on the next day, which is also the next month.
    QTest::newRow("15 hours cross midnight") << janEnd << 10 << "15 ساعت دیگر"
                                             << "2011/02/01"
                                             << "01:00:00";
    QTest::newRow("1 day") << janEnd << 11 << "1 روز دیگر"
                           << "2011/02/01"
                           << "10:00:00";
    // The caption has two spaces before its last word, and captions are compared exactly, so keep
    // both.
    QTest::newRow("2 days") << janEnd << 12 << "2 روز  دیگر"
                            << "2011/02/02"
                            << "10:00:00";
    QTest::newRow("3 days") << janEnd << 13 << "3 روز دیگر"
                            << "2011/02/03"
                            << "10:00:00";
    QTest::newRow("4 days") << janEnd << 14 << "4 روز دیگر"
                            << "2011/02/04"
                            << "10:00:00";
    QTest::newRow("5 days") << janEnd << 15 << "5 روز دیگر"
                            << "2011/02/05"
                            << "10:00:00";
    QTest::newRow("6 days") << janEnd << 16 << "6 روز دیگر"
                            << "2011/02/06"
                            << "10:00:00";
    QTest::newRow("1 week") << janEnd << 17 << "1 هفته دیگر"
                            << "2011/02/07"
                            << "10:00:00";
    // 31 January plus 14 days is 14 February, since January has no days left.
    QTest::newRow("2 weeks") << janEnd << 18 << "2 هفته دیگر"
                             << "2011/02/14"
                             << "10:00:00";
    QTest::newRow("3 weeks") << janEnd << 19 << "3 هفته دیگر"
                             << "2011/02/21"
                             << "10:00:00";
    // February 2011 has no 31st, so the result falls back to its last day, the 28th, and does not
    // run over into March.
    QTest::newRow("1 month from 31 January, common year") << janEnd << 20 << "1 ماه دیگر"
                                                          << "2011/02/28"
                                                          << "10:00:00";
    // Both months are added in one step from 31 January. Going through February one month at a
    // time would have cut the day to 28 and given 28 March.
    QTest::newRow("2 months") << janEnd << 21 << "2 ماه دیگر"
                              << "2011/03/31"
                              << "10:00:00";
    QTest::newRow("3 months clamp to 30 April") << janEnd << 22 << "3 ماه دیگر"
                                                << "2011/04/30"
                                                << "10:00:00";
    // The same choice in a leap year stops at the 29th.
    QTest::newRow("1 month from 31 January, leap year")
        << QDateTime(QDate(2012, 1, 31), QTime(10, 0, 0)) << 20 << "1 ماه دیگر"
        << "2012/02/29"
        << "10:00:00";
    QTest::newRow("1 month from 31 March")
        << QDateTime(QDate(2011, 3, 31), QTime(7, 0, 0)) << 20 << "1 ماه دیگر"
        << "2011/04/30"
        << "07:00:00";
    // 23:58 plus 5 minutes is 00:03, and the carry goes through day, month and year at once.
    QTest::newRow("23:58 plus 5 minutes crosses the day and the year")
        << QDateTime(QDate(2011, 12, 31), QTime(23, 58, 0)) << 0 << "5 دقیقه دیگر"
        << "2012/01/01"
        << "00:03:00";
    // The choices run from 0 to 22, so 23 is the first index past the end: its caption is empty
    // and the moment stays as it was.
    QTest::newRow("no such choice adds nothing") << janEnd << 23 << QString() << "2011/01/31"
                                                 << "10:00:00";
}

void TestReminders::snooze()
{
    QFETCH(QDateTime, now);
    QFETCH(int, index);
    QFETCH(QString, caption);
    QFETCH(QString, date);
    QFETCH(QString, time);

    // value() gives an empty string for an index outside the list, which the last data row relies
    // on; at() would not accept that index.
    QCOMPARE(ReminderMoment::snoozeCaptions().value(index), caption);
    const QDateTime until = ReminderMoment::snoozedUntil(now, index);
    // Compared as texts, because the same date and time forms are what the store keeps in remDate
    // and remTime.
    QCOMPARE(ReminderMoment::gregorianDateText(until.date()), date);
    QCOMPARE(ReminderMoment::timeText(until.time()), time);
}

// The due day goes in as a Persian date and the reminder day comes out as a Gregorian one, so the
// days are subtracted after the due day has been settled. For the impossible day, 22 October less
// 5 days is 17 October.
void TestReminders::reminderDateOfAnImpossibleDueDay()
{
    // Mehr 10, 1389 is 2 October 2010; five days earlier is 27 September.
    QCOMPARE(ReminderMoment::reminderDateBefore(QStringLiteral("1389/07/10"), 5),
             QStringLiteral("2010/09/27"));
    // "1389/07/31" names no day: the last day of Mehr, the 30th (22 October), counts instead.
    QCOMPARE(ReminderMoment::reminderDateBefore(QStringLiteral("1389/07/31"), 5),
             QStringLiteral("2010/10/17"));
    // With no due day there is nothing to count back from, and the answer is empty too.
    QCOMPARE(ReminderMoment::reminderDateBefore(QString(), 5), QString());
}

void TestReminders::dueListOrderAndAmounts()
{
    // The instalment reminder "b" below carries loan 7 and this due date, but not the term number
    // 2. Its amount must still come out as 2600000.
    m_db->exec(QStringLiteral(
                   "INSERT INTO LoanTerms (LoanId, TermNo, DueDate, TermValue) VALUES (7, 2, ?, 2600000)"),
               {QStringLiteral("1390/01/20")});
    m_db->exec(QStringLiteral("INSERT INTO Checks (ChkID, ChkAmount) VALUES (3, 450000)"));
    // Added in the order c, b, a, so neither sorted list below can come out right merely by
    // following the order of insertion.
    addReminder(*m_db, QStringLiteral("c"), ReminderStore::ChequeType, QStringLiteral("3"),
                QStringLiteral("2011/03/10"), QStringLiteral("09:00:00"), QStringLiteral("1390/01/05"));
    addReminder(*m_db, QStringLiteral("b"), ReminderStore::InstalmentType, QStringLiteral("7"),
                QStringLiteral("2011/03/09"), QStringLiteral("10:00:00"), QStringLiteral("1390/01/20"));
    addReminder(*m_db, QStringLiteral("a"), ReminderStore::InstalmentType, QStringLiteral("9"),
                QStringLiteral("2011/03/09"), QStringLiteral("08:00:00"), QStringLiteral("1389/12/25"));
    // Five days after the moment asked about: it must be missing from both due lists but still
    // counted by all().
    addReminder(*m_db, QStringLiteral("later"), ReminderStore::ChequeType, QStringLiteral("3"),
                QStringLiteral("2011/03/20"), QStringLiteral("08:00:00"), QStringLiteral("1390/01/05"));

    const QDateTime now(QDate(2011, 3, 15), QTime(12, 0, 0));
    QStringList byMoment;
    for (const ReminderRow &row : ReminderStore::dueAt(*m_db, now))
        byMoment << row.remTitle + u' ' + QString::number(row.amount, 'f', 0);
    // "a" names an instalment that no longer exists: no amount.
    QCOMPARE(byMoment, (QStringList{"a 0", "b 2600000", "c 450000"}));

    QStringList byDueDate;
    for (const ReminderRow &row : ReminderStore::sortedByDueDate(ReminderStore::dueAt(*m_db, now)))
        byDueDate << row.remTitle + u' ' + ReminderStore::kindCaption(row.remType);
    // Order of Persian due dates: 1389/12/25, 1390/01/05, 1390/01/20. By reminder moment b came
    // before c, so the two orders really differ.
    QCOMPARE(byDueDate, (QStringList{"a قسط", "c چک", "b قسط"}));
    QCOMPARE(ReminderStore::all(*m_db).size(), 4);
}

void TestReminders::dismissAndSnoozeTouchOnlyTheirRows()
{
    // In a new database the reminders get the ids 1, 2 and 3 in this order, so each title equals
    // the id of its row and the calls below can name rows directly.
    for (const QString &title : {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")})
        addReminder(*m_db, title, ReminderStore::ChequeType, title, QStringLiteral("2011/03/01"),
                    QStringLiteral("08:00:00"), QStringLiteral("1389/12/10"));
    const QDateTime now(QDate(2011, 3, 15), QTime(23, 58, 0));

    ReminderStore::dismiss(*m_db, {QStringLiteral("2")});
    // Index 0 is the 5 minute choice. It counts from now, 23:58 on 15 March, and not from the old
    // reminder moment of 1 March.
    ReminderStore::snooze(*m_db, {QStringLiteral("3")}, 0, now);

    const QList<ReminderRow> rows = ReminderStore::all(*m_db);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0).remId, QStringLiteral("1"));
    // The untouched reminder keeps its old moment, so the postponement reached only the row it
    // named.
    QCOMPARE(rows.at(0).remDate + u' ' + rows.at(0).remTime, QStringLiteral("2011/03/01 08:00:00"));
    QCOMPARE(rows.at(1).remId, QStringLiteral("3"));
    QCOMPARE(rows.at(1).remDate + u' ' + rows.at(1).remTime, QStringLiteral("2011/03/16 00:03:00"));
    // Only reminder 1 is due now; 2 is gone and 3 waits until after midnight. At exactly 00:03 the
    // next day 3 is due again, which makes two.
    QCOMPARE(ReminderStore::countDueAt(*m_db, now), 1);
    QCOMPARE(ReminderStore::countDueAt(*m_db, QDateTime(QDate(2011, 3, 16), QTime(0, 3, 0))), 2);
}

QTEST_GUILESS_MAIN(TestReminders)
#include "tst_reminders.moc"
