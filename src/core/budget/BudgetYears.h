#pragma once

#include "core/ValidationResult.h"

#include <QList>
#include <QString>

#include <optional>

class Database;

// The budget years, table BudgetYears: one row per Solar Hijri year that has a budget, the year
// kept as four-digit text in bgyYear and unique. The lines of a year (table Budget) go with it.
namespace BudgetYears {

struct YearRow
{
    QString bgyId;
    QString bgyYear;
};

// The earliest year the year box takes; the latest is the current year plus YearsAhead.
inline constexpr int FirstYear = 1300;
inline constexpr int YearsAhead = 10;
inline const QString YearField = QStringLiteral("bgyYear");

inline const QString DuplicateYearMessage = QStringLiteral("شما قبلا برای این سال بودجه ایجاد کرده اید");
inline const QString DeleteQuestion = QStringLiteral(
    "آیا مایل به حذف سال بودجه هستید؟\r\nدر صورتی که سالی را حذف کنید، بودجه‌های اختصاص داده شده "
    "آن سال نیز حذف خواهد شد.");

// "سال " followed by the year: the caption of the year in the list and in the budget submenu.
QString yearCaption(const QString &year);

// The latest year a budget can be made for while currentYear is the calendar's year.
int lastYear(int currentYear);

// The year meant by one to four typed digits (ASCII, Persian or Arabic-Indic), a short year
// completed as the date box completes it ("88" is 1388, "05" is 1405 in the years around 1405);
// none for any other text.
std::optional<int> completeYear(const QString &typed, int currentYear);

// The year the user means by what was typed into the year box: completeYear(), and a year
// outside FirstYear..lastYear() cropped to the nearer limit.
std::optional<int> yearFromTyped(const QString &typed, int currentYear);

// Every budget year, earliest first.
QList<YearRow> listYears(Database &db);
// The id of the year's budget; empty when the year has none.
QString findYear(Database &db, const QString &year);

// A year in FirstYear..lastYear() that has no budget yet; else the duplicate message or the
// invalid-date message, naming YearField.
ValidationResult validateNewYear(Database &db, int year, int currentYear);

// Writers, one database transaction each; a refused input throws WriteRefused, a failed statement
// DbError. insertYear checks validateNewYear inside its transaction and returns the new bgyId.
QString insertYear(Database &db, int year, int currentYear);
// The year's lines, then the year.
void deleteYear(Database &db, const QString &bgyId);

} // namespace BudgetYears
