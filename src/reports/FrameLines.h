#pragma once

#include "reports/ReportPages.h"

#include <QLineF>
#include <QList>

// The outlines of a page's cells as the fewest straight lines that draw the same: neighbouring
// cells share their edges, and a row's or a column's edges in one line make a table's grid of a
// few dozen lines instead of four edges for every cell. Stroked with square caps of the frame's
// width, the lines cover what the cells' closed outlines with mitred corners cover: edges on one
// line whose gap is no wider than the stroke are one line, as the caps would close the gap.
// A PDF writes every corner of a path as numbers in text, so a page of a few hundred cells is
// written several times faster so.
namespace FrameLines {

QList<QLineF> of(const QList<ReportItem> &items, double lineWidth);

} // namespace FrameLines
