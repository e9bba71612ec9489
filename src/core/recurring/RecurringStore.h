#pragma once

#include "core/ValidationResult.h"
#include "core/recurring/RecurringRule.h"

#include <QList>
#include <QString>

#include <optional>

class Database;

// Reading and writing the rules of recurring transactions (RecurringRules). Every writer runs
// validate() first and throws WriteRefused for a rule it refuses; a failed statement throws DbError.
namespace RecurringStore {

inline const QString DaysAheadField = QStringLiteral("DaysAhead");
inline const QString DaysAheadRangeMessage =
    QStringLiteral("تعداد روزهای یادآوری باید عددی از 0 تا 365 باشد.");
inline const QString MissingRuleMessage =
    QStringLiteral("این تراکنش تکراری دیگر وجود ندارد؛ شاید در این فاصله حذف شده است.");

// A rule keeps one amount, so it cannot stand between two accounts of different units: what
// reaches the receiver would depend on each occurrence's day's price.
inline const QString CrossUnitMessage = QStringLiteral(
    "تراکنش تکراری میان دو حساب با واحدهای مختلف ثبت نمی‌شود: مبلغی که هر نوبت به دریافت‌کننده "
    "می‌رسد به نرخ همان روز بستگی دارد.");

// The transaction is checked as the transaction dialog checks it, dated on the start and in the
// units of its accounts (two accounts of different units: CrossUnitMessage), then the schedule
// (RecurringDates::validate), then the days ahead.
ValidationResult validate(Database &db, const RecurringRule &rule);

// Every rule, by title in Persian order, then id.
QList<RecurringRule> all(Database &db);

std::optional<RecurringRule> load(Database &db, const QString &ruleId);

// Stores a new rule and returns its id.
QString insert(Database &db, const RecurringRule &rule);

// Rewrites the rule; what it wrote before stays as written. A new schedule for a rule that wrote
// occurrences starts after the later of today and its latest written or skipped occurrence: every
// date up to that day counts as handled (doneThrough), so that the new dates do not write again
// what the old ones did. A rule deleted in the meantime throws DbError with MissingRuleMessage.
void update(Database &db, const QString &ruleId, const RecurringRule &rule);

// Deletes the rule, its record of written occurrences and its reminders; the transactions it
// wrote stay.
void remove(Database &db, const QString &ruleId);

// The last day up to which every occurrence of the rule counts as handled; empty for none.
QString doneThrough(Database &db, const QString &ruleId);

// The rule that wrote the transaction; empty for a transaction no rule wrote.
QString ruleOf(Database &db, const QString &transId);

} // namespace RecurringStore
