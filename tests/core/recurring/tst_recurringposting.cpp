// Due occurrences and their writing: each occurrence is written or skipped once, whatever comes
// in between (another copy of the program, a second run), and a written row is an ordinary
// transaction that remembers its rule.
#include "TestEnv.h"
#include "calendar/Clock.h"
#include "core/WriteRefused.h"
#include "core/backup/BackupRestore.h"
#include "core/backup/BackupWriter.h"
#include "core/recurring/RecurringDates.h"
#include "core/recurring/RecurringPosting.h"
#include "core/recurring/RecurringReminders.h"
#include "core/recurring/RecurringStore.h"
#include "core/reference/Accounts.h"
#include "core/reminders/ReminderStore.h"
#include "core/transactions/TransactionStore.h"
#include "core/transactions/TransactionValidation.h"
#include "core/units/AccountUnit.h"
#include "core/units/UnitStore.h"
#include "db/Database.h"
#include "db/DbError.h"

#include <QDir>
#include <QSqlQuery>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Exercises recurring rules against a real database: storing them, listing due and coming
// occurrences, posting or skipping those, and the reminders and backups that go with them. Most
// tests insert the rent rule or a variation of it, ask RecurringPosting::due() for occurrences up
// to a day, hand that list to post() and compare dates and row counts. The two account ids are
// those of the rows init() inserts, so they must change together. Days are passed in as text,
// except where a test fixes the clock.
const QString Bank = u"1"_s;
const QString Landlord = u"2"_s;

// Rent: 12,000,000 from the bank to the landlord on the first of every month from 1404/02/01 (a
// Monday; 1404/03/01 is a Thursday, 1404/04/01 a Sunday, so no Friday moves anything).
RecurringRule rent()
{
    // The automatic flag and daysAhead are left at their defaults. Other tests build on these:
    // rent is not posted as an automatic rule, and it is announced three days ahead.
    RecurringRule rule;
    rule.transaction.type = TransactionType::Payment;
    rule.transaction.title = u"اجارهٔ خانه"_s;
    rule.transaction.amount = 12000000;
    rule.transaction.payerId = Bank;
    rule.transaction.receiverId = Landlord;
    rule.schedule.start = u"1404/02/01"_s;
    rule.schedule.unit = RecurringUnit::Months;
    // With a fixed day, a test can move the whole rule by changing schedule.day alone, as the
    // salary on the 25th does.
    rule.schedule.monthDay = RecurringMonthDay::FixedDay;
    rule.schedule.day = 1;
    return rule;
}

// The table name is put into the SQL text because a placeholder can bind a value but not an
// identifier. Without a result row the answer is -1, which cannot pass for an expected count, not
// even 0.
int count(Database &db, const QString &table)
{
    QSqlQuery query = db.exec(u"SELECT Count(*) FROM %1"_s.arg(table));
    return query.next() ? query.value(0).toInt() : -1;
}

// Takes the scheduled day, not transaction.date. The two differ once a user confirms an occurrence
// with another date.
QStringList dates(const QList<RecurringOccurrence> &occurrences)
{
    QStringList list;
    for (const RecurringOccurrence &occurrence : occurrences)
        list << occurrence.occurrenceDate;
    return list;
}

} // namespace

// QTest calls init() before and cleanup() after each test slot, so every test starts with a new
// environment and database holding the two accounts and no rules, and the slots do not depend on
// their order.
class tst_RecurringPosting : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void ruleIsCheckedAsTheDialogChecks();
    void ruleStaysWithinOneUnit();
    void ruleRoundTrips();
    void missedWhileClosedAreWrittenOnce();
    void skipMovesOnWithoutWriting();
    void confirmWithChangedAmountAndDate();
    void aSecondCopyWritesNothingAgain();
    void refusedOccurrenceWritesNothing();
    void onlyAutomaticRules();
    void comingWithinDaysAhead();
    void deletingARuleKeepsItsTransactions();
    void remindersComeOnceAndGoWithTheOccurrence();
    void backupCarriesRulesAndWhatTheyWrote();
    void newScheduleDoesNotWriteServedDaysAgain();

private:
    // Declared before the database so that it is destroyed after it, the same order cleanup()
    // follows.
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<Database> m_db;
};

void tst_RecurringPosting::init()
{
    m_env = std::make_unique<TestEnv>();
    m_db = std::make_unique<Database>();
    m_env->openDatabase(*m_db);
    // The ids are given explicitly because Bank and Landlord refer to them as "1" and "2".
    m_db->exec(u"INSERT INTO Payees (PayeeID, Name, AccType) VALUES (1, 'بانک', '2'), (2, 'موجر', '0')"_s);
}

// Runs after a failed test as well, so a clock fixed by one test does not carry over to the next.
// The database goes before the environment that opened it.
void tst_RecurringPosting::cleanup()
{
    Clock::setFixedNow(QDateTime());
    m_db.reset();
    m_env.reset();
}

// Every case spoils one thing in an otherwise valid rent rule, so the message tells which check
// refused it. Both sets of checks are covered: those of an ordinary transaction and those of the
// schedule and the days ahead.
void tst_RecurringPosting::ruleIsCheckedAsTheDialogChecks()
{
    RecurringRule noPayer = rent();
    noPayer.transaction.payerId.clear();
    RecurringRule sameSides = rent();
    sameSides.transaction.receiverId = Bank;
    RecurringRule noAmount = rent();
    noAmount.transaction.amount = 0;
    RecurringRule badDay = rent();
    badDay.schedule.day = 32;
    RecurringRule farAhead = rent();
    farAhead.daysAhead = 400;
    const QList<std::pair<RecurringRule, QString>> cases = {
        {noPayer, TransactionValidation::PayerMissingMessage},
        {sameSides, TransactionValidation::SameAccountMessage},
        {noAmount, TransactionValidation::AmountMissingMessage},
        {badDay, RecurringDates::DayRangeMessage},
        {farAhead, RecurringStore::DaysAheadRangeMessage},
    };
    for (const auto &[rule, message] : cases) {
        try {
            RecurringStore::insert(*m_db, rule);
            // Reached when insert() did not throw. Another kind of exception is not caught here
            // and fails the test too, so a database error cannot pass for a refusal.
            QFAIL(qPrintable(u"stored a rule refused with: "_s + message));
        } catch (const WriteRefused &refused) {
            QCOMPARE(refused.message(), message);
        }
    }
    // The refusal has to come before anything is stored: after five attempts the table is still
    // empty.
    QCOMPARE(count(*m_db, u"RecurringRules"_s), 0);
}

// A rule has one amount: between a rial and a dollar account it is refused when stored, added or
// edited, rather than failing on each due day; within one unit its amount takes that unit's
// decimals.
void tst_RecurringPosting::ruleStaysWithinOneUnit()
{
    // The new unit has two decimals, which the 12.5 at the end of this test needs. The accounts
    // from init() stay in their own unit.
    const qint64 dollar = UnitStore::add(*m_db, u"دلار"_s, u"$"_s, 2);
    m_db->exec(u"INSERT INTO Payees (PayeeID, Name, AccType) VALUES (3, 'دلار نقد', '1')"_s);
    AccountUnit::setAccountUnit(*m_db, u"3"_s, dollar);
    RecurringRule toDollars = rent();
    toDollars.transaction.receiverId = u"3"_s;
    // A valid rule is stored first so that the update below has something to spoil.
    const QString rentId = RecurringStore::insert(*m_db, rent());
    // Both ways of writing a rule are tried, since a check in insert() alone would let an edit
    // turn a valid rule into one between two units.
    const std::function<void()> writes[] = {
        [&] { RecurringStore::insert(*m_db, toDollars); },
        [&] { RecurringStore::update(*m_db, rentId, toDollars); },
    };
    for (const auto &write : writes) {
        try {
            write();
            QFAIL("stored a rule between two units");
        } catch (const WriteRefused &refused) {
            QCOMPARE(refused.message(), RecurringStore::CrossUnitMessage);
            // The refusal also names the field, here the receiver, which is the side that was
            // changed.
            QCOMPARE(refused.field(), TransactionValidation::ReceiverField);
        }
    }
    // One rule is the valid one: the refused insert added nothing. The next line shows that the
    // refused update left the receiver as it was.
    QCOMPARE(count(*m_db, u"RecurringRules"_s), 1);
    QCOMPARE(RecurringStore::load(*m_db, rentId)->transaction.receiverId, Landlord);

    RecurringRule allowance = rent();
    allowance.transaction.payerId = u"3"_s;
    // With no receiver there is one account and so one unit, and the rule is accepted. A rule
    // needs its payer here, but not both sides.
    allowance.transaction.receiverId.clear();
    allowance.transaction.amount = 12.5;
    const QString allowanceId = RecurringStore::insert(*m_db, allowance);
    QCOMPARE(RecurringStore::load(*m_db, allowanceId)->transaction.amount, 12.5);
}

// Sets values that differ from those of rent(), so that a column left out on writing or reading
// shows up as a difference.
void tst_RecurringPosting::ruleRoundTrips()
{
    RecurringRule rule = rent();
    rule.transaction.groupCode = u"7"_s;
    rule.transaction.judgement = Judgement::Necessary;
    rule.transaction.tagId = u"2"_s;
    rule.transaction.familyId = u"3"_s;
    rule.schedule.friday = RecurringFriday::After;
    rule.schedule.until = u"1405/01/01"_s;
    rule.schedule.count = 9;
    rule.automatic = true;
    rule.daysAhead = 10;
    const QString id = RecurringStore::insert(*m_db, rule);
    rule.ruleId = id;
    rule.transaction.date = rule.schedule.start;
    const std::optional<RecurringRule> loaded = RecurringStore::load(*m_db, id);
    QVERIFY(loaded);
    // Compares the schedule as a whole, which covers the Friday rule, the end and the count along
    // with start and unit.
    QCOMPARE(loaded->schedule, rule.schedule);
    QCOMPARE(loaded->transaction.judgement, Judgement::Necessary);
    QCOMPARE(loaded->transaction.groupCode, u"7"_s);
    QCOMPARE(loaded->transaction.tagId, u"2"_s);
    QCOMPARE(loaded->transaction.familyId, u"3"_s);
    QVERIFY(loaded->automatic);
    QCOMPARE(loaded->daysAhead, 10);

    // The second round stores the other choices, last day, Friday before and yearly, through
    // update(). Day goes to 0 because the last day of the month needs no number.
    rule.schedule.monthDay = RecurringMonthDay::LastDay;
    rule.schedule.day = 0;
    rule.schedule.friday = RecurringFriday::Before;
    rule.schedule.unit = RecurringUnit::Years;
    RecurringStore::update(*m_db, id, rule);
    QCOMPARE(RecurringStore::load(*m_db, id)->schedule, rule.schedule);
    // Updating an id that does not exist throws instead of adding a rule or silently changing
    // nothing.
    QVERIFY_THROWS_EXCEPTION(DbError, RecurringStore::update(*m_db, u"99"_s, rule));
}

void tst_RecurringPosting::missedWhileClosedAreWrittenOnce()
{
    const QString id = RecurringStore::insert(*m_db, rent());
    // Closed from 1404/01/20 until 1404/04/15: three firsts of the month went by.
    const QList<RecurringOccurrence> due = RecurringPosting::due(*m_db, u"1404/04/15"_s);
    // The day asked about is the upper limit, and everything unposted since the start is listed,
    // oldest first, not just the latest occurrence.
    QCOMPARE(dates(due), (QStringList{u"1404/02/01"_s, u"1404/03/01"_s, u"1404/04/01"_s}));
    const QList<RecurringWritten> written = RecurringPosting::post(*m_db, due);
    QCOMPARE(written.size(), 3);
    QCOMPARE(count(*m_db, u"Transactions"_s), 3);
    for (const RecurringWritten &one : written) {
        const std::optional<TransactionInput> row = TransactionStore::load(*m_db, one.transId);
        QVERIFY(row);
        // Without a change by the user the row is dated on its scheduled day, not on the day it
        // was written, 1404/04/15.
        QCOMPARE(row->date, one.occurrenceDate);
        QCOMPARE(row->amount, 12000000.0);
        QCOMPARE(row->payerId, Bank);
        QCOMPARE(row->receiverId, Landlord);
        // The link from the transaction back to its rule is what makes the row recognisable later.
        QCOMPARE(RecurringStore::ruleOf(*m_db, one.transId), id);
    }
    QVERIFY(RecurringPosting::due(*m_db, u"1404/04/15"_s).isEmpty());
    // The same list once more (a window left open on it) writes nothing.
    QVERIFY(RecurringPosting::post(*m_db, due).isEmpty());
    QCOMPARE(count(*m_db, u"Transactions"_s), 3);
    // The limit is inclusive: on 1404/05/01 that day's occurrence is due, and the three written
    // before it do not return.
    QCOMPARE(dates(RecurringPosting::due(*m_db, u"1404/05/01"_s)), QStringList{u"1404/05/01"_s});
}

void tst_RecurringPosting::skipMovesOnWithoutWriting()
{
    const QString id = RecurringStore::insert(*m_db, rent());
    QVERIFY(RecurringPosting::skip(*m_db, id, u"1404/03/01"_s));
    // Skipping the middle date leaves 02/01 due. Occurrences are settled one by one, so a later
    // one being done does not close those before it.
    QCOMPARE(dates(RecurringPosting::due(*m_db, u"1404/04/15"_s)),
             (QStringList{u"1404/02/01"_s, u"1404/04/01"_s}));
    QCOMPARE(count(*m_db, u"Transactions"_s), 0);
    // Skipping twice is harmless and answers false, while 03/02 is not a day of the schedule and
    // throws. A caller has to tell these two outcomes apart.
    QVERIFY(!RecurringPosting::skip(*m_db, id, u"1404/03/01"_s));
    QVERIFY_THROWS_EXCEPTION(WriteRefused, RecurringPosting::skip(*m_db, id, u"1404/03/02"_s));
}

void tst_RecurringPosting::confirmWithChangedAmountAndDate()
{
    const QString id = RecurringStore::insert(*m_db, rent());
    // value(0) gives an empty occurrence if the list is empty, so the comparison below fails with
    // a message where first() would be undefined.
    RecurringOccurrence occurrence = RecurringPosting::due(*m_db, u"1404/02/01"_s).value(0);
    QCOMPARE(occurrence.occurrenceDate, u"1404/02/01"_s);
    occurrence.transaction.amount = 12500000;
    // Only the date of the transaction moves. occurrenceDate stays 1404/02/01, because post() uses
    // it to tell which occurrence is being settled.
    occurrence.transaction.date = u"1404/02/03"_s;
    const QList<RecurringWritten> written = RecurringPosting::post(*m_db, {occurrence});
    QCOMPARE(written.size(), 1);
    const std::optional<TransactionInput> row = TransactionStore::load(*m_db, written.first().transId);
    QCOMPARE(row->amount, 12500000.0);
    QCOMPARE(row->date, u"1404/02/03"_s);
    // The rule keeps its amount, and the occurrence counts as written under its own date.
    QCOMPARE(RecurringStore::load(*m_db, id)->transaction.amount, 12000000.0);
    QCOMPARE(dates(RecurringPosting::due(*m_db, u"1404/03/01"_s)), QStringList{u"1404/03/01"_s});
    // Edited later in the ledger like any other row; the rule stays as it was.
    TransactionInput edited = *row;
    edited.amount = 13000000;
    TransactionStore::update(*m_db, written.first().transId, edited);
    QCOMPARE(RecurringStore::load(*m_db, id)->transaction.amount, 12000000.0);
    QCOMPARE(dates(RecurringPosting::due(*m_db, u"1404/03/01"_s)), QStringList{u"1404/03/01"_s});
}

void tst_RecurringPosting::aSecondCopyWritesNothingAgain()
{
    RecurringStore::insert(*m_db, rent());
    // Two copies of the program read the same due list before either writes.
    Database second(u"second copy"_s);
    second.open(m_db->filePath());
    const QList<RecurringOccurrence> seenByFirst = RecurringPosting::due(*m_db, u"1404/03/15"_s);
    const QList<RecurringOccurrence> seenBySecond = RecurringPosting::due(second, u"1404/03/15"_s);
    QCOMPARE(seenBySecond.size(), 2);
    // The first copy writes 02/01 alone, which leaves the second copy with a list that is half out
    // of date.
    QCOMPARE(RecurringPosting::post(*m_db, seenByFirst.mid(0, 1)).size(), 1);
    const QList<RecurringWritten> bySecond = RecurringPosting::post(second, seenBySecond);
    // Of the two occurrences in its old list the second copy writes just 03/01. post() must
    // therefore look at what the database holds now, not trust the list it is given.
    QCOMPARE(bySecond.size(), 1);
    QCOMPARE(bySecond.first().occurrenceDate, u"1404/03/01"_s);
    // The same in the other direction: 03/01 was written by the second copy, and the first one's
    // list still contains it.
    QVERIFY(RecurringPosting::post(*m_db, seenByFirst).isEmpty());
    QCOMPARE(count(*m_db, u"Transactions"_s), 2);
    // Two occurrences leave two transactions and two posted records, however many times the lists
    // were handed in.
    QCOMPARE(count(*m_db, u"RecurringPosted"_s), 2);
}

void tst_RecurringPosting::refusedOccurrenceWritesNothing()
{
    RecurringStore::insert(*m_db, rent());
    QList<RecurringOccurrence> due = RecurringPosting::due(*m_db, u"1404/03/01"_s);
    QCOMPARE(due.size(), 2);
    // The second entry is spoiled and the first left valid, so that by the time the refusal comes
    // there may be something to undo.
    due[1].transaction.amount = 0;
    try {
        RecurringPosting::post(*m_db, due);
        QFAIL("wrote an occurrence without an amount");
    } catch (const WriteRefused &refused) {
        QCOMPARE(refused.message(), TransactionValidation::AmountMissingMessage);
    }
    // One transaction for the whole list: the first occurrence is not written either.
    QCOMPARE(count(*m_db, u"Transactions"_s), 0);
    QCOMPARE(count(*m_db, u"RecurringPosted"_s), 0);
    due[1].transaction.amount = 1;
    // The amount is valid again, which leaves the date as the one reason to refuse: 1404/03/02 is
    // not a day on which this rule falls.
    due[1].occurrenceDate = u"1404/03/02"_s;
    QVERIFY_THROWS_EXCEPTION(WriteRefused, RecurringPosting::post(*m_db, due));
    QCOMPARE(count(*m_db, u"Transactions"_s), 0);
}

// Two rules differ in the automatic flag. AutomaticOnly must return the salary's dates, 02/25 and
// 03/25, and without that argument the rent's 02/01 and 03/01 are added, four in all.
void tst_RecurringPosting::onlyAutomaticRules()
{
    RecurringStore::insert(*m_db, rent());
    RecurringRule salary = rent();
    salary.transaction.type = TransactionType::Receipt;
    salary.transaction.title = u"حقوق"_s;
    salary.schedule.day = 25;
    salary.automatic = true;
    const QString salaryId = RecurringStore::insert(*m_db, salary);
    const QList<RecurringOccurrence> automatic =
        RecurringPosting::due(*m_db, u"1404/03/25"_s, RecurringPosting::Which::AutomaticOnly);
    QCOMPARE(dates(automatic), (QStringList{u"1404/02/25"_s, u"1404/03/25"_s}));
    QCOMPARE(automatic.first().ruleId, salaryId);
    QCOMPARE(RecurringPosting::due(*m_db, u"1404/03/25"_s).size(), 4);
}

void tst_RecurringPosting::comingWithinDaysAhead()
{
    RecurringStore::insert(*m_db, rent()); // three days ahead
    RecurringRule insurance = rent();
    insurance.schedule.unit = RecurringUnit::Years;
    insurance.schedule.start = u"1404/02/05"_s;
    // Back to the day of the start, so the rule falls on 02/05 and the day 1 inherited from rent()
    // plays no part.
    insurance.schedule.monthDay = RecurringMonthDay::StartDay;
    // With no days ahead the insurance must not appear in the lists below; each rule is measured
    // by its own number.
    insurance.daysAhead = 0;
    RecurringStore::insert(*m_db, insurance);
    // 1404/01/28 + 3 days is 1404/01/31; 1404/01/29 + 3 is 1404/02/01.
    QVERIFY(RecurringPosting::coming(*m_db, u"1404/01/28"_s).isEmpty());
    QCOMPARE(dates(RecurringPosting::coming(*m_db, u"1404/01/29"_s)), QStringList{u"1404/02/01"_s});
    // An occurrence on the day itself is due, no longer coming. The next rent, 03/01, is well
    // beyond three days, so the list is empty.
    QVERIFY(RecurringPosting::coming(*m_db, u"1404/02/01"_s).isEmpty());
}

void tst_RecurringPosting::deletingARuleKeepsItsTransactions()
{
    const QString id = RecurringStore::insert(*m_db, rent());
    // The landlord has no transaction yet, but the rule names him: he stays.
    QCOMPARE(Accounts::deleteAccount(*m_db, Landlord), Accounts::DeleteOutcome::InUse);
    RecurringPosting::post(*m_db, RecurringPosting::due(*m_db, u"1404/03/01"_s));
    RecurringStore::remove(*m_db, id);
    QCOMPARE(count(*m_db, u"RecurringRules"_s), 0);
    // The posted records go with the rule, while the two transactions they led to stay in the
    // ledger.
    QCOMPARE(count(*m_db, u"RecurringPosted"_s), 0);
    QCOMPARE(count(*m_db, u"Transactions"_s), 2);
    // An occurrence of a rule deleted in the meantime is not written.
    RecurringOccurrence orphan;
    orphan.ruleId = id;
    orphan.occurrenceDate = u"1404/04/01"_s;
    orphan.transaction = rent().transaction;
    orphan.transaction.date = orphan.occurrenceDate;
    // A missing rule is passed over with an empty result, unlike a wrong date of an existing rule,
    // which throws.
    QVERIFY(RecurringPosting::post(*m_db, {orphan}).isEmpty());
    QCOMPARE(count(*m_db, u"Transactions"_s), 2);
}

void tst_RecurringPosting::remindersComeOnceAndGoWithTheOccurrence()
{
    const QString id = RecurringStore::insert(*m_db, rent()); // three days ahead
    // 1404/01/28 + 3 is 1404/01/31: nothing yet. 1404/01/29 (2025-04-18) + 3 is 1404/02/01.
    RecurringReminders::refresh(*m_db, u"1404/01/28"_s);
    QCOMPARE(count(*m_db, u"Reminders"_s), 0);
    RecurringReminders::refresh(*m_db, u"1404/01/29"_s);
    // The second call on the same day must not add a second reminder, since the count below is
    // one.
    RecurringReminders::refresh(*m_db, u"1404/01/29"_s);
    const QList<ReminderRow> rows = ReminderStore::all(*m_db);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().remType, ReminderStore::RecurringType);
    // The reference holds the rule id, and together with the due date it tells which occurrence
    // the reminder belongs to.
    QCOMPARE(rows.first().remReference, id);
    QCOMPARE(rows.first().remDueDate, u"1404/02/01"_s);
    // The two dates use different calendars: the due date is Persian, while remDate is the
    // Gregorian form of the day passed to refresh(), 1404/01/29.
    QCOMPARE(rows.first().remDate, u"2025/04/18"_s);
    QCOMPARE(rows.first().amount, 12000000.0);
    QCOMPARE(ReminderStore::kindCaption(rows.first().remType), u"تکراری"_s);
    // Dismissed, it does not come back.
    ReminderStore::dismiss(*m_db, {rows.first().remId});
    // 1404/01/30 plus three days is 02/02, so 02/01 is still within reach. The reminder stays away
    // because it was dismissed, not because its time has passed.
    RecurringReminders::refresh(*m_db, u"1404/01/30"_s);
    QCOMPARE(count(*m_db, u"Reminders"_s), 0);
    // 1404/02/29 + 3 is 1404/03/01; writing that occurrence takes its reminder away.
    RecurringReminders::refresh(*m_db, u"1404/02/29"_s);
    QCOMPARE(count(*m_db, u"Reminders"_s), 1);
    // Posts 02/01 as well, which is still open, but the reminder that disappears is the one for
    // 03/01.
    RecurringPosting::post(*m_db, RecurringPosting::due(*m_db, u"1404/03/01"_s));
    QCOMPARE(count(*m_db, u"Reminders"_s), 0);
    RecurringReminders::refresh(*m_db, u"1404/03/29"_s);
    QCOMPARE(count(*m_db, u"Reminders"_s), 1);
    // Removing the rule must also clear the reminder for 1404/04/01 that was just made, or it
    // would point to a rule that no longer exists.
    RecurringStore::remove(*m_db, id);
    QCOMPARE(count(*m_db, u"Reminders"_s), 0);
}

void tst_RecurringPosting::backupCarriesRulesAndWhatTheyWrote()
{
    const QString id = RecurringStore::insert(*m_db, rent());
    RecurringPosting::post(*m_db, RecurringPosting::due(*m_db, u"1404/03/01"_s));
    const QString folder = m_env->filePath(u"backups"_s);
    QVERIFY(QDir().mkpath(folder));
    // Taken while the rule, its two transactions and their posted records are all present; the
    // last part of the test returns to this state.
    const QString withRules = BackupWriter::create(*m_db, {folder, u"با قاعده"_s, {}}).archivePath;

    // A database of a version before recurring transactions: no such tables in its backup.
    const QString olderFolder = m_env->filePath(u"older"_s);
    QVERIFY(QDir().mkpath(olderFolder));
    QString older;
    {
        // The inner block closes this database before its archive is opened below. The path is
        // kept in a variable outside the block.
        Database earlier(u"earlier"_s);
        earlier.open(m_env->filePath(u"earlier.db"_s));
        earlier.exec(u"DROP TABLE RecurringPosted"_s);
        earlier.exec(u"DROP TABLE RecurringRules"_s);
        earlier.exec(u"INSERT INTO Payees (PayeeID, Name, AccType) VALUES (1, 'بانک', '2')"_s);
        older = BackupWriter::create(earlier, {olderFolder, u"قدیمی"_s, {}}).archivePath;
    }
    const BackupRestore::Opened olderOpened = BackupRestore::open(*m_db, older);
    // A problem with the archive is reported through ok() and problem(), so it is checked before
    // run() and its text goes into the failure message.
    QVERIFY2(olderOpened.ok(), qPrintable(olderOpened.problem()));
    BackupRestore::run(*m_db, olderOpened);
    // One payee instead of two shows that a restore replaces the contents and does not merge them.
    QCOMPARE(count(*m_db, u"Payees"_s), 1);
    // The tables are missing from the archive but must still exist here, empty. Rules kept from
    // before the restore would refer to accounts and transactions that are gone.
    QCOMPARE(count(*m_db, u"RecurringRules"_s), 0);
    QCOMPARE(count(*m_db, u"RecurringPosted"_s), 0);

    // Back to the backup with the rule: it knows what it wrote, and writes none of it again.
    const BackupRestore::Opened opened = BackupRestore::open(*m_db, withRules);
    QVERIFY2(opened.ok(), qPrintable(opened.problem()));
    BackupRestore::run(*m_db, opened);
    QCOMPARE(RecurringStore::load(*m_db, id)->transaction.amount, 12000000.0);
    QCOMPARE(count(*m_db, u"Transactions"_s), 2);
    // The posted records came back with the rule. Without them 02/01 and 03/01 would be due again
    // beside 04/01, and posting would double both rents.
    QCOMPARE(dates(RecurringPosting::due(*m_db, u"1404/04/01"_s)), QStringList{u"1404/04/01"_s});
}

void tst_RecurringPosting::newScheduleDoesNotWriteServedDaysAgain()
{
    // The clock is fixed because update() is not given a day, yet a changed schedule has to be
    // closed up to today.
    Clock::setFixedNow(QDateTime(QDate(2025, 6, 5), QTime(10, 0))); // 1404/03/15
    const QString id = RecurringStore::insert(*m_db, rent());
    RecurringPosting::post(*m_db, RecurringPosting::due(*m_db, u"1404/03/15"_s)); // 02/01 and 03/01
    RecurringRule onTheFifth = rent();
    onTheFifth.schedule.day = 5;
    // Moving the rule to the fifth marks it done through 1404/03/15, so dates of the new schedule
    // up to that day count as served.
    RecurringStore::update(*m_db, id, onTheFifth);
    // 02/05 and 03/05 would pay Ordibehesht and Khordad twice; the first new date is 04/05.
    QCOMPARE(dates(RecurringPosting::due(*m_db, u"1404/04/15"_s)), QStringList{u"1404/04/05"_s});
    RecurringOccurrence again = RecurringPosting::due(*m_db, u"1404/04/15"_s).first();
    // 1404/03/05 does fall on the new schedule, so it is not refused as a wrong date. It lies
    // before the done-through day, and post() passes over it with an empty result.
    again.occurrenceDate = u"1404/03/05"_s;
    QVERIFY(RecurringPosting::post(*m_db, {again}).isEmpty());
    // A new amount alone keeps the dates.
    onTheFifth.transaction.amount = 13000000;
    RecurringStore::update(*m_db, id, onTheFifth);
    QCOMPARE(RecurringStore::doneThrough(*m_db, id), u"1404/03/15"_s);
    // Still the two rents posted on the old schedule; neither of the updates nor the repeated
    // occurrence added a row.
    QCOMPARE(count(*m_db, u"Transactions"_s), 2);
}

// Nothing here needs a window, so a QCoreApplication is enough and the test can run without a
// display.
QTEST_GUILESS_MAIN(tst_RecurringPosting)
#include "tst_recurringposting.moc"
