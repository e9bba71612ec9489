#include "reports/ReportPdfWriter.h"

#include "core/WholeFileWriter.h"
#include "reports/FrameLines.h"
#include "reports/PangoLineShaper.h"
#include "reports/ReportFonts.h"
#include "reports/ReportPainter.h"

#include <cairo-pdf.h>
#include <cairo.h>

namespace ReportPdfWriter {

namespace {

constexpr double PointsPerMm = 72 / 25.4;
constexpr double PointsPerTextUnit = PointsPerMm / ReportFonts::TextUnitsPerMm;

// Cairo hands its output over in pieces of a few dozen bytes, tens of thousands a document: they
// are gathered here and written to the file in large blocks.
class BufferedOutput
{
public:
    explicit BufferedOutput(WholeFileWriter &file) : m_file(file) { m_buffer.reserve(BlockSize); }

    static cairo_status_t write(void *closure, const unsigned char *data, unsigned int length)
    {
        auto *output = static_cast<BufferedOutput *>(closure);
        output->m_buffer.append(reinterpret_cast<const char *>(data), qsizetype(length));
        return output->m_buffer.size() < BlockSize || output->flush() ? CAIRO_STATUS_SUCCESS
                                                                      : CAIRO_STATUS_WRITE_ERROR;
    }

    bool flush()
    {
        const bool written = m_file.write(m_buffer) == m_buffer.size();
        m_buffer.clear();
        return written;
    }

private:
    static constexpr qsizetype BlockSize = 1 << 16;
    WholeFileWriter &m_file;
    QByteArray m_buffer;
};

// Where the line starts in its rectangle, as the screen's painter puts it: the alignments are
// the page's sides whatever the direction of the text.
double lineLeft(const ReportItem &item, double width)
{
    const double left = item.rect.left() * ReportFonts::TextUnitsPerMm;
    const double room = item.rect.width() * ReportFonts::TextUnitsPerMm;
    if (item.alignment & Qt::AlignRight)
        return left + room - width;
    if (item.alignment & Qt::AlignHCenter)
        return left + (room - width) / 2;
    return left;
}

void paintPage(cairo_t *cr, const ReportPage &page, PangoLineShaper &shaper)
{
    cairo_save(cr);
    cairo_scale(cr, PointsPerMm, PointsPerMm);
    cairo_set_line_width(cr, ReportPainter::FrameWidthMm);
    // Square caps draw the corners the cells' closed outlines draw (FrameLines.h).
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
    for (const QLineF &line : FrameLines::of(page.items, ReportPainter::FrameWidthMm)) {
        cairo_move_to(cr, line.x1(), line.y1());
        cairo_line_to(cr, line.x2(), line.y2());
    }
    cairo_stroke(cr);
    cairo_restore(cr);

    // Text is drawn at the size it was measured at (ReportFonts.h).
    cairo_save(cr);
    cairo_scale(cr, PointsPerTextUnit, PointsPerTextUnit);
    for (const ReportItem &item : page.items) {
        if (item.kind != ReportItem::Kind::Text)
            continue;
        const double top = item.rect.top() * ReportFonts::TextUnitsPerMm;
        const double height = item.rect.height() * ReportFonts::TextUnitsPerMm;
        shaper.place(item.text, item.font, item.run, [&](const PangoLineShaper::Extents &extents) {
            return QPointF(lineLeft(item, extents.width),
                           top + (height - extents.height) / 2 + extents.ascent);
        });
    }
    shaper.drawPlaced(cr);
    cairo_restore(cr);
}

} // namespace

QString write(const ReportPages &pages, const QString &filePath, const QString &documentTitle)
{
    WholeFileWriter file(filePath);
    if (!file.begin())
        return file.failure();
    const QSizeF size = pages.pageSizeMm.isEmpty() ? QSizeF(297, 210) : pages.pageSizeMm;
    BufferedOutput output(file);
    cairo_surface_t *surface = cairo_pdf_surface_create_for_stream(
        BufferedOutput::write, &output, size.width() * PointsPerMm, size.height() * PointsPerMm);
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, documentTitle.toUtf8().constData());
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "Kelvaro");
    cairo_t *cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0, 0, 0);
    {
        PangoLineShaper shaper(PointsPerTextUnit);
        for (const ReportPage &page : pages.pages) {
            paintPage(cr, page, shaper);
            cairo_show_page(cr);
        }
        // An empty report is still a document of one blank page.
        if (pages.pages.isEmpty())
            cairo_show_page(cr);
        cairo_destroy(cr);
        cairo_surface_finish(surface);
    }
    const cairo_status_t status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS || !output.flush()) {
        file.discard();
        return file.failure().isEmpty() ? QStringLiteral("نوشتن صفحه‌ها ممکن نشد")
                                        : file.failure();
    }
    if (!file.commit())
        return file.failure();
    return {};
}

} // namespace ReportPdfWriter
