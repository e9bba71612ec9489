/*
 * Computes monthly due dates by month arithmetic on a date text and clamps the day to the target
 * month. build() calls dueDate() once for each instalment and stops at the first empty answer.
 */
#include "core/loans/LoanSchedule.h"

#include "calendar/SolarHijriCalendar.h"

namespace LoanSchedule {

namespace {

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

QString dueDate(const QString &loanDate, int termNo, bool firstAtReceipt)
{
    if (termNo < 1 || !isValidSolarHijriText(loanDate))
        return QString();
    // The fixed positions (year at 0, month at 5, day at 8) rely on the validity check above.
    const int year = loanDate.left(4).toInt();
    const int month = loanDate.mid(5, 2).toInt();
    const int day = loanDate.mid(8, 2).toInt();
    const int monthsAhead = firstAtReceipt ? termNo - 1 : termNo;
    // Months counted from month 0 of year 0, so that the year follows from one division.
    const int monthIndex = (month - 1) + monthsAhead;
    // For a loan of 1389/06/31 with the first instalment a month later, instalment 6 has
    // monthIndex 5 + 6 = 11, so 1389 and month 12; instalment 7 has 12, so 1390 and month 1.
    const int dueYear = year + monthIndex / 12;
    const int dueMonth = monthIndex % 12 + 1;
    const int dueDay = qMin(day, daysInMonth(dueYear, dueMonth, true));
    if (!isValidDate(dueYear, dueMonth, dueDay, true))
        return QString();
    return QString::number(dueYear) + u'/' + twoDigits(dueMonth) + u'/' + twoDigits(dueDay);
}

QList<ScheduledTerm> build(const QString &loanDate, int termCount, double termValue, bool firstAtReceipt)
{
    QList<ScheduledTerm> terms;
    if (termCount < 1 || termCount > MaxTermCount || !isValidSolarHijriText(loanDate))
        return terms;
    for (int termNo = 1; termNo <= termCount; ++termNo) {
        const QString due = dueDate(loanDate, termNo, firstAtReceipt);
        // A schedule running past the year 9999 stops where the calendar ends.
        if (due.isEmpty())
            break;
        terms.append({termNo, due, termValue});
    }
    return terms;
}

} // namespace LoanSchedule
