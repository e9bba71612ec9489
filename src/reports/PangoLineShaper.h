#pragma once

#include "reports/ReportDefinition.h"
#include "reports/ReportFont.h"

#include <QHash>
#include <QString>

#include <memory>
#include <vector>

typedef struct _cairo cairo_t;

// Shapes report texts with Pango for a Cairo surface and draws them so that every glyph keeps
// the text it stands for: a PDF reader then finds the logical letters (not the joined forms), the
// half-space and the digits. Lengths are text units (ReportFonts.h) in a user space scaled by
// userScale device units per text unit. The fonts are those the layout measures with: the same
// families through the same fontconfig, unhinted, so the widths agree with the measurer's.
// A shaped text is kept and drawn again wherever the same text recurs in the same font.
class PangoLineShaper
{
public:
    explicit PangoLineShaper(double userScale);
    ~PangoLineShaper();
    PangoLineShaper(const PangoLineShaper &) = delete;
    PangoLineShaper &operator=(const PangoLineShaper &) = delete;

    struct Extents
    {
        double width = 0;
        double ascent = 0; // from the top of the line to its baseline
        double height = 0;
    };

    Extents extents(const QString &text, const ReportFont &font, TextRun run);
    // Puts the text on the page being drawn, the left end of its line at x and its baseline at y.
    void place(const QString &text, const ReportFont &font, TextRun run, double x, double y);
    // Draws everything placed since the last call, one call of Cairo for each font: a PDF page
    // of many short texts is written many times faster so than text by text. The cairo
    // context's matrix must be userScale.
    void drawPlaced(cairo_t *cr);

private:
    struct Line;
    struct Fonts;
    struct Batch;
    const Line &line(const QString &text, const ReportFont &font, TextRun run);
    // A text of figures alone run left to right, put together from its characters' shapes
    // (figures do not join), as the measurer sums their widths; null for any other text.
    std::shared_ptr<Line> figuresLine(const QString &text, const ReportFont &font, TextRun run);
    // A right-to-left text of Persian words and numbers between single spaces, put together from
    // its words' shapes right to left (words do not join across a space), so that the words a
    // report repeats are shaped once; null for any other text, which Pango orders itself.
    std::shared_ptr<Line> wordsLine(const QString &text, const ReportFont &font, TextRun run);

    std::unique_ptr<Fonts> m_fonts;
    // By font and direction, then by text: a lookup builds no key of its own.
    QHash<quint32, QHash<QString, std::shared_ptr<Line>>> m_lines;
    std::vector<Batch> m_batches;
};
