/*
 * Stacks the pages of a report in one tall widget and converts between millimetres on a page and
 * pixels in the view. The widget's size, the places of the pages and the lookup of a page by
 * height all come from pagePixels and the same gap, so they must change together. Painting uses
 * them to find the exposed pages and draws only those.
 */
#include "forms/reports/ReportPageView.h"

#include "reports/ReportPainter.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
// Grey space around and between the pages.
constexpr int GapPixels = 12;
} // namespace

ReportPageView::ReportPageView(const ReportPages &pages, QWidget *parent) : QWidget(parent), m_pages(pages)
{
    setObjectName(QStringLiteral("ReportPages"));
    // The pages read the same whatever the window's direction: their own items place the text.
    setLayoutDirection(Qt::LeftToRight);
    // Qt no longer clears the background, so paintEvent has to fill the whole exposed area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(sizeHint());
}

void ReportPageView::setZoom(double pixelsPerMm)
{
    m_zoom = pixelsPerMm;
    resize(sizeHint());
    update();
}

QSize ReportPageView::pagePixels() const
{
    return QSize(int(std::lround(m_pages.pageSizeMm.width() * m_zoom)),
                 int(std::lround(m_pages.pageSizeMm.height() * m_zoom)));
}

QSize ReportPageView::sizeHint() const
{
    const QSize page = pagePixels();
    const int count = std::max(m_pages.count(), 1);
    // At zoom 3 an A4 portrait page is 630 by 891 pixels, so two pages need 2 * (891 + 12) + 12 =
    // 1818 pixels of height. An empty report keeps the room of one page.
    return QSize(page.width() + 2 * GapPixels, count * (page.height() + GapPixels) + GapPixels);
}

QRect ReportPageView::pageRect(int page) const
{
    const QSize size = pagePixels();
    const int x = std::max(GapPixels, (width() - size.width()) / 2);
    return QRect(QPoint(x, GapPixels + page * (size.height() + GapPixels)), size);
}

int ReportPageView::pageAt(int y) const
{
    const int step = pagePixels().height() + GapPixels;
    // Half a gap goes to each neighbour. With pages 891 pixels high the first gap covers y 903 to
    // 914: 908 gives (908 - 6) / 903 = 0, and 909 gives 1.
    return std::clamp((y - GapPixels / 2) / std::max(step, 1), 0, std::max(m_pages.count() - 1, 0));
}

QRect ReportPageView::mapFromPage(int page, const QRectF &rectMm) const
{
    const QRect target = pageRect(page);
    return QRectF(target.x() + rectMm.x() * m_zoom, target.y() + rectMm.y() * m_zoom, rectMm.width() * m_zoom,
                  rectMm.height() * m_zoom)
        .toAlignedRect();
}

void ReportPageView::setHighlight(int page, const QRectF &rectMm)
{
    m_highlightPage = page;
    m_highlightRect = rectMm;
    update();
}

void ReportPageView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().color(QPalette::Dark));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    m_pagesPaintedLast = 0;
    if (m_pages.count() == 0)
        return;
    const int first = pageAt(event->rect().top());
    const int last = pageAt(event->rect().bottom());
    for (int page = first; page <= last; ++page) {
        const QRect target = pageRect(page);
        // The exposed area may touch only the gap beside a page that pageAt chose.
        if (!target.intersects(event->rect()))
            continue;
        painter.fillRect(target.translated(3, 3), QColor(0, 0, 0, 60));
        painter.fillRect(target, Qt::white);
        painter.save();
        painter.setClipRect(target);
        // From here one painter unit is a millimetre from the page's corner, the unit of the items
        // and of the highlight.
        painter.translate(target.topLeft());
        painter.scale(m_zoom, m_zoom);
        QList<QRectF> highlights;
        if (page == m_highlightPage)
            highlights.append(m_highlightRect);
        ReportPainter::paintPage(painter, m_pages.pages.at(page), highlights);
        painter.restore();
        ++m_pagesPaintedLast;
    }
}
