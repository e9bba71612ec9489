#include "reports/ReportLayout.h"

#include "core/DisplayFormat.h"
#include "reports/TextMeasurer.h"

#include <algorithm>

namespace ReportLayout {

QSizeF pageSize(PageOrientation orientation)
{
    return orientation == PageOrientation::Portrait ? QSizeF(210, 297) : QSizeF(297, 210);
}

QString pageText(int page, int count)
{
    return DisplayFormat::digits(QStringLiteral("صفحه ") + QString::number(page) + QStringLiteral(" از ") +
                                 QString::number(count));
}

namespace {

constexpr double HeaderLineMm = 7.5;
constexpr double SubtitleLineMm = 5.5;
// Width of the boxes for the time and date on the left and for the page number on the right. A
// longer text shrinks to fit.
constexpr double StampWidthMm = 40;
constexpr double CaptionGapMm = 1.5;

class Layouter
{
public:
    Layouter(const ReportDefinition &definition, const TextMeasurer &measurer)
        : m_def(definition), m_measurer(measurer), m_size(pageSize(definition.orientation))
    {
        // Right to left: the first column ends at the right margin.
        double right = m_size.width() - MarginMm;
        // Each column's right edge is the left edge of the one before it. On a portrait page the
        // first edge is 210 - 6.35 = 203.65, so a first column of 20 mm puts the second one's
        // right edge at 183.65.
        for (const ReportColumn &column : m_def.columns) {
            m_columnRight.append(right);
            right -= column.widthMm;
        }
        m_tableLeft = right;
        // The band's height has to include the column heads when they are not in the groups,
        // because headerItems() places them in its lowest 7.4 mm.
        m_bodyTop = MarginMm + m_def.header.heightMm;
        m_bodyBottom = m_size.height() - MarginMm;
    }

    ReportPages run()
    {
        m_pages.orientation = m_def.orientation;
        m_pages.pageSizeMm = m_size;
        placeBody();
        placeHeaders();
        return m_pages;
    }

private:
    double columnLeft(int column) const
    {
        return m_columnRight.at(column) - m_def.columns.at(column).widthMm;
    }

    double spanLeft(const ReportCell &cell) const
    {
        return columnLeft(std::min(cell.column + cell.span, int(m_def.columns.size())) - 1);
    }

    double spanWidth(const ReportCell &cell) const { return m_columnRight.at(cell.column) - spanLeft(cell); }

    // The height a cell needs. One line always fits its row (a font's line spacing leaves room
    // for marks above and below that the padding gives); a wrapped text of more lines makes the
    // row as tall as its lines.
    double textHeight(const QString &text, const ReportFont &font, double width, bool wrap) const
    {
        const qsizetype lines =
            wrap ? m_measurer.breakLines(text, font, width - 2 * CellPaddingMm).size() : 1;
        return lines < 2 ? 0 : double(lines) * m_measurer.lineHeightMm(font) + 2 * CellPaddingMm;
    }

    // A text on one line that is wider than its place prints smaller, so that it is never cut
    // off or run into the next cell.
    ReportFont fitted(const QString &text, const ReportFont &font, double width) const
    {
        const double advance = m_measurer.advanceMm(text, font);
        if (advance <= width || advance <= 0)
            return font;
        ReportFont smaller = font;
        // Rounded down to a tenth of a point so that rounding cannot make the text wider than its
        // place: 9 pt text of 47 mm in 40 mm gives 7.659, used as 7.6.
        smaller.pointSize = std::floor(font.pointSize * width / advance * 10) / 10;
        return smaller;
    }

    // Cells beyond the last column are ignored and missing ones add no height; placeRow() still
    // frames the missing ones, as empty cells.
    double rowHeight(const QStringList &cells) const
    {
        double height = DetailRowMm;
        for (int i = 0; i < m_def.columns.size() && i < cells.size(); ++i) {
            const ReportColumn &column = m_def.columns.at(i);
            height = std::max(height, textHeight(cells.at(i), column.font, column.widthMm, column.wrap));
        }
        return height;
    }

    // Lines of cells (headings and totals) wrap their texts too, so a long group path is never cut.
    double lineHeight(const QList<ReportCell> &cells, double minimum) const
    {
        double height = minimum;
        for (const ReportCell &cell : cells)
            height = std::max(height, textHeight(cell.text, cell.font, spanWidth(cell), cell.wrap));
        return height;
    }

    // The text inside the cell's padding, one item a line, the lines centred in the cell's height.
    void addText(const QRectF &outer, const QString &text, const ReportFont &font, Qt::Alignment alignment,
                 TextRun run, bool wrap)
    {
        // An empty cell gets no text item, only the frame its caller may have added.
        if (text.isEmpty())
            return;
        const QRectF inner = outer.adjusted(CellPaddingMm, CellPaddingMm, -CellPaddingMm, -CellPaddingMm);
        const ReportFont used = wrap ? font : fitted(text, font, inner.width());
        const QStringList lines = wrap ? m_measurer.breakLines(text, font, inner.width()) : QStringList{text};
        // A single line takes the whole inner height, while several are stacked at the font's line
        // height. Three lines of 5 mm make a row of 17 mm, whose inner 15 mm they fill exactly.
        const double lineHeight = lines.size() > 1 ? m_measurer.lineHeightMm(used) : inner.height();
        double top = inner.center().y() - lineHeight * double(lines.size()) / 2;
        for (const QString &line : lines) {
            ReportItem item;
            item.kind = ReportItem::Kind::Text;
            item.rect = QRectF(inner.left(), top, inner.width(), lineHeight);
            item.text = line;
            item.font = used;
            item.alignment = alignment | Qt::AlignVCenter;
            item.run = run;
            m_page->items.append(item);
            top += lineHeight;
        }
    }

    void addFrame(const QRectF &rect)
    {
        ReportItem item;
        item.kind = ReportItem::Kind::Frame;
        item.rect = rect;
        m_page->items.append(item);
    }

    void newPage()
    {
        m_pages.pages.append(ReportPage());
        // Appending can move the pages in memory, so the pointer is taken anew after every append.
        m_page = &m_pages.pages.last();
        m_y = m_bodyTop;
    }

    // The tiny tolerance keeps rounding errors in the summed heights from sending a row that
    // exactly fills the page to the next one.
    bool fits(double height) const { return m_y + height <= m_bodyBottom + 1e-9; }

    // Leaves m_y alone, since the header band passes a position of its own; placeHeading() moves
    // m_y on itself.
    void placeColumnHeads(double top)
    {
        for (int i = 0; i < m_def.columns.size(); ++i) {
            const QRectF cell(columnLeft(i), top, m_def.columns.at(i).widthMm, ColumnHeadsMm);
            addFrame(cell);
            addText(cell, m_def.columns.at(i).head, ReportFontRoles::ColumnHead, Qt::AlignHCenter,
                    TextRun::RightToLeft, false);
        }
    }

    void placeCells(const QList<ReportCell> &cells, double height, bool framed)
    {
        for (const ReportCell &cell : cells) {
            const QRectF rect(spanLeft(cell), m_y, spanWidth(cell), height);
            if (framed)
                addFrame(rect);
            addText(rect, cell.text, cell.font, cell.alignment, cell.run, cell.wrap);
        }
        m_y += height;
    }

    void placeRow(const QStringList &cells, double height)
    {
        for (int i = 0; i < m_def.columns.size(); ++i) {
            const ReportColumn &column = m_def.columns.at(i);
            const QRectF cell(columnLeft(i), m_y, column.widthMm, height);
            addFrame(cell);
            addText(cell, cells.value(i), column.font, column.alignment, column.run, column.wrap);
        }
        m_y += height;
    }

    // The heights of one group, worked out before any of it is placed, so that page breaks can be
    // decided ahead.
    struct GroupMeasures
    {
        double heading = 0; // the heading line and the column heads under it
        QList<double> rows;
        double footer = 0;
        double total() const
        {
            double sum = heading + footer;
            for (double row : rows)
                sum += row;
            return sum;
        }
    };

    // Adds up the heading under the same conditions as placeHeading(), so that the height reserved
    // is the height used.
    GroupMeasures measure(const ReportGroup &group) const
    {
        GroupMeasures measures;
        if (!group.header.isEmpty())
            measures.heading += lineHeight(group.header, GroupLineMm);
        if (m_def.columnHeadsInGroups)
            measures.heading += ColumnHeadsMm;
        for (const QStringList &row : group.rows)
            measures.rows.append(rowHeight(row));
        if (!group.footer.isEmpty())
            measures.footer = lineHeight(group.footer, TotalLineMm);
        return measures;
    }

    // Runs at the start of a group and again on each page it continues on, moving m_y down by
    // measures.heading in all.
    void placeHeading(const ReportGroup &group, const GroupMeasures &measures)
    {
        if (measures.heading == 0)
            return;
        if (!group.header.isEmpty())
            placeCells(group.header, lineHeight(group.header, GroupLineMm), false);
        if (m_def.columnHeadsInGroups) {
            placeColumnHeads(m_y);
            m_y += ColumnHeadsMm;
        }
    }

    // Goes on to a new page where the height does not fit, repeating the group's heading there.
    void makeRoom(double height, const ReportGroup &group, const GroupMeasures &measures)
    {
        // At the top of the body a new page would offer no more room, so the item is placed there
        // whatever its height, and no empty page is left behind.
        if (fits(height) || m_y <= m_bodyTop + 1e-9)
            return;
        newPage();
        placeHeading(group, measures);
    }

    void placeGroup(const ReportGroup &group)
    {
        const GroupMeasures measures = measure(group);
        // With a band of 40 mm on a landscape page the body runs from 46.35 to 203.65, a room of
        // 157.3. A group of 14.4 heading, ten 7.4 rows and 7.4 footing needs 95.8: at 120 it would
        // end at 215.8, so it moves to a new page. With thirty rows it needs 243.8, more than any
        // page has, so it starts at 120 and runs on.
        const double pageRoom = m_bodyBottom - m_bodyTop;
        // Kept together where it fits on a page of its own.
        if (!fits(measures.total()) && m_y > m_bodyTop + 1e-9 && measures.total() <= pageRoom)
            newPage();
        // A heading is never left alone at the foot of a page.
        const double first = measures.rows.isEmpty() ? measures.footer : measures.rows.first();
        // After the break above m_y is at the body's top, so this cannot add a second, empty page.
        if (!fits(measures.heading + first) && m_y > m_bodyTop + 1e-9)
            newPage();
        placeHeading(group, measures);
        for (int i = 0; i < group.rows.size(); ++i) {
            makeRoom(measures.rows.at(i), group, measures);
            placeRow(group.rows.at(i), measures.rows.at(i));
        }
        if (!group.footer.isEmpty()) {
            // A footing pushed to a new page also gets the group's heading above it.
            makeRoom(measures.footer, group, measures);
            placeCells(group.footer, measures.footer, true);
        }
    }

    void placeBody()
    {
        // Opens the first page before anything is placed, so a report without groups still has one
        // page with its header band.
        newPage();
        for (const ReportGroup &group : m_def.groups)
            placeGroup(group);
        if (!m_def.summary.isEmpty()) {
            const double height = lineHeight(m_def.summary, TotalLineMm);
            // The summary belongs to no group, so no group heading is repeated above it.
            if (!fits(height))
                newPage();
            placeCells(m_def.summary, height, true);
        }
    }

    // The header band of one page, into its own list: it goes before the page's rows so that it
    // paints first.
    QList<ReportItem> headerItems(int pageNumber)
    {
        ReportPage header;
        m_page = &header;
        const ReportHeader &h = m_def.header;
        const double width = m_size.width() - 2 * MarginMm;
        const double top = MarginMm;
        const double right = m_size.width() - MarginMm;
        const auto centred = [&](double y, double height, const QString &text, const ReportFont &font) {
            addText(QRectF(MarginMm, y, width, height), text, font, Qt::AlignHCenter, TextRun::RightToLeft,
                    false);
        };
        centred(top, HeaderLineMm, h.title, ReportFontRoles::Title);
        centred(top + HeaderLineMm, HeaderLineMm, h.name, ReportFontRoles::Title);
        for (int i = 0; i < h.subtitleLines.size(); ++i)
            centred(top + 2 * HeaderLineMm + i * SubtitleLineMm, SubtitleLineMm, h.subtitleLines.at(i),
                    ReportFontRoles::Condition);
        // The time above the date, at the top left; the page at the top right.
        addText(QRectF(MarginMm, top, StampWidthMm, SubtitleLineMm + 2 * CellPaddingMm), h.printTime,
                ReportFontRoles::PrintDate, Qt::AlignLeft, TextRun::LeftToRight, false);
        addText(QRectF(MarginMm, top + SubtitleLineMm + CellPaddingMm, StampWidthMm,
                       SubtitleLineMm + 2 * CellPaddingMm),
                h.printDate, ReportFontRoles::PrintDate, Qt::AlignLeft, TextRun::LeftToRight, false);
        addText(QRectF(right - StampWidthMm, top, StampWidthMm, SubtitleLineMm + 2 * CellPaddingMm),
                pageText(pageNumber, m_pages.count()), ReportFontRoles::PageNumber, Qt::AlignRight,
                TextRun::RightToLeft, false);

        const bool headsHere = !m_def.columnHeadsInGroups && !m_def.columns.isEmpty();
        const double headsTop = top + h.heightMm - ColumnHeadsMm;
        if (!h.conditionCaption.isEmpty() || !h.conditionValue.isEmpty()) {
            const double lineTop =
                (headsHere ? headsTop : top + h.heightMm) - HeaderLineMm - 2 * CellPaddingMm;
            const double captionWidth =
                m_measurer.advanceMm(h.conditionCaption, ReportFontRoles::Condition) + 2 * CellPaddingMm;
            const double lineHeight = HeaderLineMm + 2 * CellPaddingMm;
            addText(QRectF(right - captionWidth, lineTop, captionWidth, lineHeight), h.conditionCaption,
                    ReportFontRoles::Condition, Qt::AlignRight, TextRun::LeftToRight, false);
            const double valueRight = right - captionWidth - CaptionGapMm;
            addText(QRectF(m_tableLeft, lineTop, valueRight - m_tableLeft, lineHeight), h.conditionValue,
                    ReportFontRoles::Condition, Qt::AlignRight, TextRun::RightToLeft, false);
        }
        if (headsHere)
            placeColumnHeads(headsTop);
        m_page = nullptr;
        return header.items;
    }

    void placeHeaders()
    {
        for (int i = 0; i < m_pages.pages.size(); ++i) {
            ReportPage &page = m_pages.pages[i];
            QList<ReportItem> items = headerItems(i + 1);
            items.append(page.items);
            page.items = std::move(items);
        }
    }

    const ReportDefinition &m_def;
    const TextMeasurer &m_measurer;
    const QSizeF m_size;
    // The right edge of each column, in column order and so from right to left across the page.
    QList<double> m_columnRight;
    double m_tableLeft = 0;
    double m_bodyTop = 0;
    double m_bodyBottom = 0;

    ReportPages m_pages;
    // The page that addText() and addFrame() write to, a body page or the header being built.
    ReportPage *m_page = nullptr;
    // The top of the next line or row on the current body page.
    double m_y = 0;
};

} // namespace

ReportPages layout(const ReportDefinition &definition, const TextMeasurer &measurer)
{
    return Layouter(definition, measurer).run();
}

} // namespace ReportLayout
