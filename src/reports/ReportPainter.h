#pragma once

#include "reports/ReportPages.h"

#include <QList>
#include <QRectF>

class QPagedPaintDevice;
class QPainter;

namespace ReportPainter {

// The width of a cell's outline, the same on every device.
inline constexpr double FrameWidthMm = 0.2;

// Paints one page on a painter whose coordinates are millimetres of the page (the caller maps
// them to the device). The highlighted rectangles (search hits) are filled under the text.
void paintPage(QPainter &painter, const ReportPage &page, const QList<QRectF> &highlights = {});

// Paints the pages first to last (0-based, both included) on a printer or a PDF writer, one
// device page each, from the paper's top left corner, `copies` times over for a printer that
// cannot make copies itself. False when the device cannot be painted.
bool paintPages(QPagedPaintDevice &device, const ReportPages &pages, int first, int last, int copies = 1);

} // namespace ReportPainter
