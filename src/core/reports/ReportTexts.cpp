/*
 * Builds the date range line, placing both dates exactly as given.
 */
#include "core/reports/ReportTexts.h"

namespace ReportTexts {

QString rangeLine(const QString &dateFrom, const QString &dateTo)
{
    return QStringLiteral("از تاریخ ") + dateFrom + QStringLiteral(" تا تاریخ ") + dateTo;
}

} // namespace ReportTexts
