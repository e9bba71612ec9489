#pragma once

#include <QList>
#include <QString>

// The instalment schedule of a loan: one instalment a month in the Solar Hijri calendar.
//
// The i-th due date is counted from the loan date each time (the loan date plus i months, or
// i - 1 months when the first instalment falls on the day the loan arrives), and its day is
// clamped to the length of that month. A loan received on 1389/06/31 is therefore due on
// 1389/07/30, 08/30, 09/30, 10/30, 11/30, 12/29, then 1390/01/31 and 1390/02/31 again: one short
// month does not shorten every later one, and no due date names a day the calendar lacks.
namespace LoanSchedule {

// The longest schedule: the number of instalments has at most three digits.
inline constexpr int MaxTermCount = 999;

struct ScheduledTerm
{
    int termNo = 0;
    QString dueDate;
    double termValue = 0;
};

// The due date of instalment termNo (1-based); empty text when the loan date is not a valid
// date text or termNo is below 1.
QString dueDate(const QString &loanDate, int termNo, bool firstAtReceipt);

// Every instalment of the schedule, each of the same amount; none for a count of 0, a count
// beyond MaxTermCount or an invalid loan date.
QList<ScheduledTerm> build(const QString &loanDate, int termCount, double termValue, bool firstAtReceipt);

} // namespace LoanSchedule
