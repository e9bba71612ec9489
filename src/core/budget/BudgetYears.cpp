/*
 * Turns typed text into a budget year, and lists, adds and deletes the years stored in
 * BudgetYears. Typed text passes through completeYear() and then yearFromTyped(), which crops it
 * to the allowed range; insertYear() instead refuses a year outside that range or already stored.
 * A year is an int while it is calculated with and text in the table, so findYear() compares text.
 */
#include "core/budget/BudgetYears.h"

#include "calendar/ShortYear.h"
#include "calendar/SolarHijriCalendar.h"
#include "core/AsciiDigits.h"
#include "core/StepName.h"
#include "core/WriteChecks.h"
#include "db/DataHelpers.h"
#include "db/Database.h"

#include <QSqlQuery>

namespace BudgetYears {

namespace {

bool isDigits(const QString &text)
{
    // An empty text passes this loop, which is why completeYear() tests for emptiness itself.
    for (const QChar ch : text) {
        if (ch < u'0' || ch > u'9')
            return false;
    }
    return true;
}

} // namespace

QString yearCaption(const QString &year)
{
    return QStringLiteral("سال ") + year;
}

int lastYear(int currentYear)
{
    return currentYear + YearsAhead;
}

std::optional<int> completeYear(const QString &typed, int currentYear)
{
    // Converted before the checks, because isDigits() accepts only ASCII digits and would refuse
    // Persian ones.
    const QString digits = asciiDigits(typed.trimmed());
    if (digits.isEmpty() || digits.size() > 4 || !isDigits(digits))
        return std::nullopt;
    return completeShortYear(digits, true, currentYear).toInt();
}

std::optional<int> yearFromTyped(const QString &typed, int currentYear)
{
    const std::optional<int> year = completeYear(typed, currentYear);
    if (!year)
        return std::nullopt;
    // With currentYear 1405 the limits are 1300 and 1415: a completed year 1250 becomes 1300, and
    // 1500 becomes 1415.
    return qBound(FirstYear, *year, lastYear(currentYear));
}

QList<YearRow> listYears(Database &db)
{
    QList<YearRow> rows;
    QSqlQuery query =
        db.exec(QStringLiteral("Select bgyId, bgyYear From BudgetYears Order By bgyYear, bgyId"));
    while (query.next())
        rows << YearRow{query.value(0).toString(), query.value(1).toString()};
    return rows;
}

QString findYear(Database &db, const QString &year)
{
    return selectScalar(db, QStringLiteral("BudgetYears"), QStringLiteral("bgyId"),
                        QStringLiteral("bgyYear = ?"), {year});
}

ValidationResult validateNewYear(Database &db, int year, int currentYear)
{
    // An out-of-range year is refused here rather than cropped, and before the table is queried.
    if (year < FirstYear || year > lastYear(currentYear))
        return ValidationResult::failure(YearField, InvalidDateTextMessage);
    if (!findYear(db, QString::number(year)).isEmpty())
        return ValidationResult::failure(YearField, DuplicateYearMessage);
    return ValidationResult::success();
}

QString insertYear(Database &db, int year, int currentYear)
{
    DbTransaction transaction(db, stepName(QStringLiteral("افزودن سال بودجه"), QString::number(year)));
    // Looked up inside the transaction, so that the year is still free when it is inserted.
    WriteChecks::enforce(validateNewYear(db, year, currentYear));
    QSqlQuery query =
        db.exec(QStringLiteral("Insert Into BudgetYears (bgyYear) Values (?)"), {QString::number(year)});
    const QString id = query.lastInsertId().toString();
    transaction.commit();
    return id;
}

void deleteYear(Database &db, const QString &bgyId)
{
    // The year's text is looked up for the step's name before the deletes, since afterwards its
    // row is gone.
    DbTransaction transaction(db,
                              stepName(QStringLiteral("حذف سال بودجه"),
                                       lookupField(db, QStringLiteral("BudgetYears"), QStringLiteral("bgyId"),
                                                   QStringLiteral("bgyYear"), sqlId(bgyId))));
    // The lines go first, so that no Budget row is left naming a year that no longer exists.
    db.exec(QStringLiteral("Delete From Budget Where bgyId = ?"), {sqlId(bgyId)});
    db.exec(QStringLiteral("Delete From BudgetYears Where bgyId = ?"), {sqlId(bgyId)});
    transaction.commit();
}

} // namespace BudgetYears
