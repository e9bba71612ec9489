#include "reports/ReportPainter.h"

#include "reports/ReportFonts.h"

#include <QHash>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextOption>

#include <algorithm>

namespace ReportPainter {

namespace {

QTextOption textOption(const ReportItem &item)
{
    // Left and right mean the page's left and right: without AlignAbsolute a right-to-left text
    // would swap them.
    QTextOption option(item.alignment | Qt::AlignAbsolute);
    // The layout fixed the line breaks already; wrapping here could break a line again over a tiny
    // difference in width.
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(item.run == TextRun::LeftToRight ? Qt::LeftToRight : Qt::RightToLeft);
    return option;
}

QRectF inTextUnits(const QRectF &mm)
{
    const double k = ReportFonts::TextUnitsPerMm;
    return QRectF(mm.x() * k, mm.y() * k, mm.width() * k, mm.height() * k);
}

} // namespace

void paintPage(QPainter &painter, const ReportPage &page, const QList<QRectF> &highlights)
{
    painter.save();
    for (const QRectF &rect : highlights)
        painter.fillRect(rect, QColor(255, 235, 59, 170));

    // Frames are collected and drawn in one call, before the scaling, so that their rectangles and
    // the pen width still count in millimetres.
    QList<QRectF> frames;
    for (const ReportItem &item : page.items) {
        if (item.kind == ReportItem::Kind::Frame)
            frames.append(item.rect);
    }
    painter.setPen(QPen(Qt::black, FrameWidthMm));
    painter.setBrush(Qt::NoBrush);
    painter.drawRects(frames.constData(), int(frames.size()));

    // Text is drawn at the size it was measured at (ReportFonts.h).
    painter.scale(1 / ReportFonts::TextUnitsPerMm, 1 / ReportFonts::TextUnitsPerMm);
    painter.setPen(Qt::black);
    QHash<quint32, QFont> fonts;
    // The size of -1 is not a usable one, so the first text item sets its font; after that the
    // font is built only when it changes.
    ReportFont current{ReportFont::Face::Sans, -1, false};
    for (const ReportItem &item : page.items) {
        if (item.kind != ReportItem::Kind::Text)
            continue;
        if (!(item.font == current)) {
            current = item.font;
            painter.setFont(ReportFonts::font(current));
        }
        painter.drawText(inTextUnits(item.rect), item.text, textOption(item));
    }
    painter.restore();
}

bool paintPages(QPagedPaintDevice &device, const ReportPages &pages, int first, int last, int copies)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // At 600 dots per inch this is about 23.62, so a width of 210 mm covers about 4961 dots.
    const double dotsPerMm = device.logicalDpiX() / 25.4;
    last = std::min(last, pages.count() - 1);
    bool firstSheet = true;
    for (int copy = 0; copy < copies; ++copy) {
        for (int i = first; i <= last; ++i) {
            // The device starts with a page open, so a new one is asked for before every sheet but
            // the first. The flag spans the copies: three pages twice make five calls.
            if (!firstSheet)
                device.newPage();
            firstSheet = false;
            // Restored after each page, or the scales would multiply from sheet to sheet.
            painter.save();
            painter.scale(dotsPerMm, dotsPerMm);
            paintPage(painter, pages.pages.at(i));
            painter.restore();
        }
    }
    return painter.end();
}

} // namespace ReportPainter
