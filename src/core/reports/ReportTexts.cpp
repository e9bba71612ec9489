/*
 * Builds the date range line from two dates, inserted as given.
 */
#include "core/reports/ReportTexts.h"

namespace ReportTexts {

QString rangeLine(const QString &dateFrom, const QString &dateTo)
{
    return QStringLiteral("از تاريخ ") + dateFrom + QStringLiteral(" تا تاريخ ") + dateTo;
}

} // namespace ReportTexts
