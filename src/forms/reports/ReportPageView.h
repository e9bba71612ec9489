#pragma once

#include "reports/ReportPages.h"

#include <QRectF>
#include <QWidget>

// The pages of a report one under the other, as the preview's scroll area shows them. Only the
// pages that the exposed area touches are painted, straight from their items, so a report of
// hundreds of pages costs no more to show than one page and keeps no picture of any.
class ReportPageView : public QWidget
{
    Q_OBJECT

public:
    explicit ReportPageView(const ReportPages &pages, QWidget *parent = nullptr);

    // Pixels per millimetre of paper.
    double zoom() const { return m_zoom; }
    void setZoom(double pixelsPerMm);

    // The page's place in the view, in pixels.
    QRect pageRect(int page) const;
    // The page under the view's y coordinate (the nearest one in a gap).
    int pageAt(int y) const;
    // A rectangle of a page (millimetres) in view pixels.
    QRect mapFromPage(int page, const QRectF &rectMm) const;

    // The search hit painted under its text; page -1 for none.
    void setHighlight(int page, const QRectF &rectMm);
    int highlightPage() const { return m_highlightPage; }

    // How many pages the last paint painted (lazy painting is visible in tests).
    int pagesPaintedLast() const { return m_pagesPaintedLast; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSize pagePixels() const;

    const ReportPages &m_pages;
    double m_zoom = 3;
    int m_highlightPage = -1;
    QRectF m_highlightRect;
    int m_pagesPaintedLast = 0;
};
