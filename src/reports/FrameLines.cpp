/*
 * Turns the frames among the report items into lines to draw, so that an edge shared by
 * neighbouring frames comes out once. Each frame adds its four edges to two tables, horizontal
 * ones by y and vertical ones by x, and each table is then joined into longer lines. The result
 * holds the horizontal lines from the top down, then the vertical ones by rising x.
 */
#include "reports/FrameLines.h"

#include <QHash>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Edges on one line, at `at` across it, each from one end to the other along it.
using Spans = std::vector<std::pair<double, double>>;

void addSpan(QHash<double, Spans> &lines, double at, double from, double to)
{
    // Positions are matched as exact doubles: edges that differ by the smallest fraction stay
    // separate lines.
    lines[at].push_back({std::min(from, to), std::max(from, to)});
}

// Each line's spans joined where they overlap, touch or leave a gap the caps close.
template <typename MakeLine>
void appendJoined(QHash<double, Spans> &lines, double lineWidth, QList<QLineF> &out, MakeLine makeLine)
{
    // A QHash has no fixed order; sorting the positions makes the output the same each time.
    QList<double> positions = lines.keys();
    std::sort(positions.begin(), positions.end());
    for (const double at : positions) {
        Spans &spans = lines[at];
        std::sort(spans.begin(), spans.end());
        // front() needs a span to be there, and there is one: addSpan creates a position only
        // together with its first span.
        double from = spans.front().first;
        double to = spans.front().second;
        for (const auto &[start, end] : spans) {
            // With a line width of 1, the spans 0–10, 11–20 and 25–30 give two lines: 11 is not
            // beyond 10 + 1, so the first two join, while 25 is beyond 20 + 1 and starts anew.
            if (start > to + lineWidth) {
                out << makeLine(at, from, to);
                from = start;
            }
            // A span may lie inside an earlier one: after 0–20, the span 5–8 must not pull the end
            // back to 8.
            to = std::max(to, end);
        }
        // The last run is still open when the loop ends.
        out << makeLine(at, from, to);
    }
}

} // namespace

QList<QLineF> FrameLines::of(const QList<ReportItem> &items, double lineWidth)
{
    QHash<double, Spans> horizontal; // by y
    QHash<double, Spans> vertical;   // by x
    for (const ReportItem &item : items) {
        if (item.kind != ReportItem::Kind::Frame)
            continue;
        const QRectF &rect = item.rect;
        addSpan(horizontal, rect.top(), rect.left(), rect.right());
        addSpan(horizontal, rect.bottom(), rect.left(), rect.right());
        addSpan(vertical, rect.left(), rect.top(), rect.bottom());
        addSpan(vertical, rect.right(), rect.top(), rect.bottom());
    }
    QList<QLineF> lines;
    appendJoined(horizontal, lineWidth, lines,
                 [](double y, double from, double to) { return QLineF(from, y, to, y); });
    appendJoined(vertical, lineWidth, lines,
                 [](double x, double from, double to) { return QLineF(x, from, x, to); });
    return lines;
}
