/*
 * Stores recurring rules as rows of RecurringRules and reads them back. One column list serves
 * both directions: columnValues() lays a rule out in its order, and ruleFrom() reads the same
 * order after a leading RuleId. insert() and update() run validate() before they open a
 * transaction, so a refused rule never reaches the database. RecurringPosted ties a rule to the
 * occurrences it has written; update() consults it when the schedule changes and moves DoneThrough
 * forward, so that days already served stay closed.
 */
#include "core/recurring/RecurringStore.h"

#include "calendar/Clock.h"
#include "calendar/SolarHijriCalendar.h"
#include "core/NameOrder.h"
#include "core/StepName.h"
#include "core/WriteChecks.h"
#include "core/recurring/RecurringDates.h"
#include "core/recurring/RecurringReminders.h"
#include "core/transactions/Judgement.h"
#include "core/transactions/TransactionType.h"
#include "core/transactions/TransactionValidation.h"
#include "db/DataHelpers.h"
#include "db/Database.h"
#include "db/DbError.h"

#include <QSqlQuery>
#include <QVariantList>

namespace RecurringStore {

namespace {

// EveryUnit and FridayMove are stored as one letter, MonthDay as the day, 0 for the start's day
// and -1 for the last day.
QString unitCode(RecurringUnit unit)
{
    // Months leaves the switch for the final return, so "M" is also the answer for a value outside
    // the enum, matching the fallback in unitOf().
    switch (unit) {
    case RecurringUnit::Days:
        return QStringLiteral("D");
    case RecurringUnit::Weeks:
        return QStringLiteral("W");
    case RecurringUnit::Months:
        break;
    case RecurringUnit::Years:
        return QStringLiteral("Y");
    }
    return QStringLiteral("M");
}

// The reverse of unitCode(). An empty or unknown code reads as months, the default unit of
// RecurringSchedule.
RecurringUnit unitOf(const QString &code)
{
    if (code == QLatin1String("D"))
        return RecurringUnit::Days;
    if (code == QLatin1String("W"))
        return RecurringUnit::Weeks;
    if (code == QLatin1String("Y"))
        return RecurringUnit::Years;
    return RecurringUnit::Months;
}

constexpr int LastDayCode = -1;

// Packs monthDay and day into one number: FixedDay with day 17 gives 17, LastDay gives -1,
// StartDay gives 0. The three stay apart only while a fixed day is at least 1; a fixed day of 0
// would read back as StartDay.
int monthDayCode(const RecurringSchedule &schedule)
{
    switch (schedule.monthDay) {
    case RecurringMonthDay::StartDay:
        break;
    case RecurringMonthDay::FixedDay:
        return schedule.day;
    case RecurringMonthDay::LastDay:
        return LastDayCode;
    }
    return 0;
}

// Keep is stored as an empty text; ruleFrom() takes anything but "B" and "A" as Keep.
QString fridayCode(RecurringFriday friday)
{
    switch (friday) {
    case RecurringFriday::Keep:
        break;
    case RecurringFriday::Before:
        return QStringLiteral("B");
    case RecurringFriday::After:
        return QStringLiteral("A");
    }
    return {};
}

// The order here is a contract with columnValues(), ruleFrom(), the 18 placeholders of insert()
// and the SET list of update(). A new column has to go into all of them at the same position, or
// values land in the wrong fields.
const QString Columns = QStringLiteral(
    "TransTitle, TransAmount, AccIDPayer, AccIdReceiver, GrpCode, TransType, FamilyId, TagId, KharjType, "
    "StartDate, EveryCount, EveryUnit, MonthDay, FridayMove, EndDate, TimesCount, IsAutomatic, DaysAhead");

// The transaction's own date is left out, since the start date takes its place. The judgement is
// written only where canBeJudged() accepts the type and group; otherwise NULL is stored, so a
// leftover judgement does not reach the row.
QVariantList columnValues(const RecurringRule &rule)
{
    const TransactionInput &t = rule.transaction;
    const RecurringSchedule &s = rule.schedule;
    return {t.title,
            t.amount,
            sqlId(t.payerId),
            sqlId(t.receiverId),
            sqlId(t.groupCode),
            TransactionTypeCode::stored(t.type),
            sqlId(t.familyId),
            sqlId(t.tagId),
            canBeJudged(t.type, t.groupCode) ? JudgementCode::stored(t.judgement) : QVariant(),
            s.start,
            s.every,
            unitCode(s.unit),
            monthDayCode(s),
            fridayCode(s.friday),
            sqlId(s.until),
            s.count,
            rule.automatic ? QStringLiteral("1") : QString(),
            rule.daysAhead};
}

// RuleId is value 0, so the nth name in Columns is value n: StartDate, the tenth, is read with
// value(10).
RecurringRule ruleFrom(const QSqlQuery &query)
{
    RecurringRule rule;
    rule.ruleId = sqlValueText(query.value(0));
    TransactionInput &t = rule.transaction;
    t.title = query.value(1).toString();
    t.amount = query.value(2).toDouble();
    t.payerId = sqlValueText(query.value(3));
    t.receiverId = sqlValueText(query.value(4));
    t.groupCode = sqlValueText(query.value(5));
    t.type = TransactionTypeCode::read(query.value(6));
    t.familyId = sqlValueText(query.value(7));
    t.tagId = sqlValueText(query.value(8));
    t.judgement = JudgementCode::read(query.value(9));
    RecurringSchedule &s = rule.schedule;
    s.start = query.value(10).toString();
    // No column holds a transaction date; the start fills it in, the same date validate() checks
    // with.
    t.date = s.start;
    s.every = query.value(11).toInt();
    s.unit = unitOf(query.value(12).toString());
    // Undoes monthDayCode(): -1 is the last day, 17 is fixed day 17, and 0, NULL or any other
    // negative number is the start's day.
    const int monthDay = query.value(13).toInt();
    s.monthDay = monthDay == LastDayCode ? RecurringMonthDay::LastDay
                 : monthDay > 0          ? RecurringMonthDay::FixedDay
                                         : RecurringMonthDay::StartDay;
    // The day is filled only for FixedDay. update() compares schedules field by field, and the day
    // is one of the fields.
    s.day = monthDay > 0 ? monthDay : 0;
    const QString friday = query.value(14).toString();
    s.friday = friday == QLatin1String("B")   ? RecurringFriday::Before
               : friday == QLatin1String("A") ? RecurringFriday::After
                                              : RecurringFriday::Keep;
    s.until = query.value(15).toString();
    s.count = query.value(16).toInt();
    rule.automatic = query.value(17).toString() == QLatin1String("1");
    rule.daysAhead = query.value(18).toInt();
    return rule;
}

// The condition becomes part of the SQL text, so it may hold only fixed text with placeholders;
// the values belong in params. An empty condition selects every rule.
QList<RecurringRule> select(Database &db, const QString &condition, const QVariantList &params)
{
    QSqlQuery query = db.exec(
        QStringLiteral("SELECT RuleId, %1 FROM RecurringRules %2 ORDER BY RuleId").arg(Columns, condition),
        params);
    QList<RecurringRule> rules;
    while (query.next())
        rules << ruleFrom(query);
    return rules;
}

} // namespace

ValidationResult validate(Database &db, const RecurringRule &rule)
{
    // Works on a copy, because the caller's transaction may carry another date or none; only the
    // start is checked.
    TransactionInput transaction = rule.transaction;
    transaction.date = rule.schedule.start;
    const TransactionValidation::SideUnits units = TransactionValidation::sideUnits(db, transaction);
    // Asked before the general validation, so that two accounts of different units get the message
    // about recurring rules first. With one side empty the test is skipped and the general
    // validation decides.
    if (!transaction.payerId.isEmpty() && !transaction.receiverId.isEmpty() && units.differ())
        return ValidationResult::failure(TransactionValidation::ReceiverField, CrossUnitMessage);
    if (const ValidationResult result = TransactionValidation::validate(transaction, units); !result.ok())
        return result;
    if (const ValidationResult result = RecurringDates::validate(rule.schedule); !result.ok())
        return result;
    if (rule.daysAhead < 0 || rule.daysAhead > RecurringRule::DaysAheadMax)
        return ValidationResult::failure(DaysAheadField, DaysAheadRangeMessage);
    return ValidationResult::success();
}

QList<RecurringRule> all(Database &db)
{
    QList<RecurringRule> rules = select(db, {}, {});
    sortByPersianName(
        rules, [](const RecurringRule &rule) { return rule.transaction.title; },
        [](const RecurringRule &rule) { return rule.ruleId; });
    return rules;
}

// An unknown id gives nullopt. update() then skips its schedule step and fails on the count of
// changed rows instead.
std::optional<RecurringRule> load(Database &db, const QString &ruleId)
{
    const QList<RecurringRule> rules = select(db, QStringLiteral("WHERE RuleId = ?"), {ruleId});
    if (rules.isEmpty())
        return std::nullopt;
    return rules.first();
}

QString insert(Database &db, const RecurringRule &rule)
{
    WriteChecks::enforce(validate(db, rule));
    DbTransaction transaction(db, stepName(QStringLiteral("افزودن تراکنش تکراری"), rule.transaction.title),
                              DbTransaction::Mode::JoinOpen);
    db.exec(
        QStringLiteral("INSERT INTO RecurringRules (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                       "?, ?, ?)")
            .arg(Columns),
        columnValues(rule));
    // Read inside the same transaction as the INSERT. The largest RuleId is the new row's as long
    // as new ids are higher than those present.
    const QString id = selectScalar(db, QStringLiteral("RecurringRules"), QStringLiteral("Max(RuleId)"));
    transaction.commit();
    return id;
}

void update(Database &db, const QString &ruleId, const RecurringRule &rule)
{
    WriteChecks::enforce(validate(db, rule));
    // The id goes last, as the 19th value, to meet the placeholder of the WHERE clause.
    QVariantList values = columnValues(rule);
    values << ruleId;
    DbTransaction transaction(db, stepName(QStringLiteral("ویرایش تراکنش تکراری"), rule.transaction.title),
                              DbTransaction::Mode::JoinOpen);
    // The stored schedule has to be read before the UPDATE below overwrites it, or no change could
    // be seen. A change of title, amount or days ahead alone leaves DoneThrough as it is.
    const std::optional<RecurringRule> before = load(db, ruleId);
    if (before && before->schedule != rule.schedule) {
        // The new dates of the days the old ones already served (the 5th of a month whose 1st
        // was written) would write those days again.
        const QString latest =
            selectScalar(db, QStringLiteral("RecurringPosted"), QStringLiteral("Max(OccurrenceDate)"),
                         QStringLiteral("RuleId = ?"), {ruleId});
        // With the latest occurrence on the 1st and today the 10th, DoneThrough becomes the 10th;
        // with one already recorded for the 20th, it becomes the 20th. Both std::max and the SQL
        // Max compare texts, which relies on date texts sorting in date order.
        const QString today = dateToSolarHijriText(Clock::today());
        // A rule without recorded occurrences has nothing to repeat, so its new dates count from
        // the start. In the statement, Max keeps DoneThrough from moving back, and coalesce is
        // needed because Max with a NULL argument gives NULL.
        if (!latest.isEmpty())
            db.exec(
                QStringLiteral("UPDATE RecurringRules SET DoneThrough = Max(coalesce(DoneThrough, ''), ?) "
                               "WHERE RuleId = ?"),
                {std::max(latest, today), ruleId});
    }
    QSqlQuery query = db.exec(
        QStringLiteral(
            "UPDATE RecurringRules SET TransTitle = ?, TransAmount = ?, AccIDPayer = ?, "
            "AccIdReceiver = ?, GrpCode = ?, TransType = ?, FamilyId = ?, TagId = ?, KharjType = ?, "
            "StartDate = ?, EveryCount = ?, EveryUnit = ?, MonthDay = ?, FridayMove = ?, EndDate = ?, "
            "TimesCount = ?, IsAutomatic = ?, DaysAhead = ? WHERE RuleId = ?"),
        values);
    // No row matched the id, so the rule is gone. The throw comes before commit(), and the caller
    // learns that nothing was saved.
    if (query.numRowsAffected() == 0)
        throw DbError(MissingRuleMessage, QStringLiteral("update recurring rule ") + ruleId);
    transaction.commit();
}

void remove(Database &db, const QString &ruleId)
{
    // The title for the step name is looked up while the arguments are built, before the row that
    // holds it is deleted.
    DbTransaction transaction(
        db,
        stepName(QStringLiteral("حذف تراکنش تکراری"),
                 lookupField(db, QStringLiteral("RecurringRules"), QStringLiteral("RuleId"),
                             QStringLiteral("TransTitle"), ruleId)),
        DbTransaction::Mode::JoinOpen);
    // Rows that depend on the rule go first and the rule last, all under one commit, so no
    // occurrence record or reminder is left pointing at a missing rule.
    db.exec(QStringLiteral("DELETE FROM RecurringPosted WHERE RuleId = ?"), {ruleId});
    RecurringReminders::forget(db, ruleId);
    db.exec(QStringLiteral("DELETE FROM RecurringRules WHERE RuleId = ?"), {ruleId});
    transaction.commit();
}

QString doneThrough(Database &db, const QString &ruleId)
{
    return selectScalar(db, QStringLiteral("RecurringRules"), QStringLiteral("DoneThrough"),
                        QStringLiteral("RuleId = ?"), {ruleId});
}

// Answers from RecurringPosted alone. Once remove() has cleared a rule's records, its transactions
// look like ones no rule wrote.
QString ruleOf(Database &db, const QString &transId)
{
    return selectScalar(db, QStringLiteral("RecurringPosted"), QStringLiteral("RuleId"),
                        QStringLiteral("TransId = ?"), {transId});
}

} // namespace RecurringStore
