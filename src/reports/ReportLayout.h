#pragma once

#include "reports/ReportDefinition.h"
#include "reports/ReportPages.h"

class TextMeasurer;

// Lays a report out on A4 pages, a pure function of the definition and the text measures.
//
// Pass one places the rows: the page header band on every page, then the groups. A detail row is
// framed cell by cell and grows to hold its wrapped texts; a row that does not fit goes to the
// next page. A group (its heading, column heads, rows and footing) that does not fit on the rest
// of a page starts a new page when it fits on a page of its own; a longer group runs on over pages
// and repeats its heading on each. The summary follows the last row. Pass two, with the number of
// pages known, prints the header band with "صفحه" n "از" m on every page.
namespace ReportLayout {

inline constexpr double MarginMm = 6.35;
inline constexpr double CellPaddingMm = 1.0;
inline constexpr double DetailRowMm = 7.4;
inline constexpr double ColumnHeadsMm = 7.4;
inline constexpr double GroupLineMm = 7.0;
inline constexpr double TotalLineMm = 7.4;

// A4 in millimetres, portrait or landscape.
QSizeF pageSize(PageOrientation orientation);

// "صفحه 1 از 3".
QString pageText(int page, int count);

ReportPages layout(const ReportDefinition &definition, const TextMeasurer &measurer);

} // namespace ReportLayout
