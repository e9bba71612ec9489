#pragma once

#include "reports/ReportDefinition.h"

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

// A report laid out: every page as a list of positioned items, in millimetres from the page's
// top left corner. Nothing is rendered here; the same items paint on the screen, a printer or a
// PDF file (ReportPainter.h), page by page when they are needed. A text item is one line: the
// layout has already broken wrapped texts into lines, so painting never breaks lines itself.
struct ReportItem
{
    enum class Kind : quint8
    {
        Text,
        Frame, // the outline of a cell
    };

    Kind kind = Kind::Text;
    TextRun run = TextRun::RightToLeft;
    ReportFont font;
    Qt::Alignment alignment = Qt::AlignRight;
    QRectF rect;
    QString text;
};

struct ReportPage
{
    QList<ReportItem> items;
};

struct ReportPages
{
    PageOrientation orientation = PageOrientation::Landscape;
    QSizeF pageSizeMm;
    QList<ReportPage> pages;

    int count() const { return int(pages.size()); }
};
