#pragma once

#include "reports/ReportDefinition.h"
#include "reports/ReportFont.h"

#include <QHash>
#include <QPointF>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

typedef struct _cairo cairo_t;

// Shapes report texts with Pango for a Cairo surface and draws them so that every glyph keeps
// the text it stands for: a PDF reader then finds the logical letters (not the joined forms), the
// half-space and the digits. Lengths are text units (ReportFonts.h) in a user space scaled by
// userScale device units per text unit. The fonts are those the layout measures with: the same
// families through the same fontconfig, unhinted, so the widths agree with the measurer's.
// A text shaped whole, a word or a figure is kept and drawn again wherever it recurs in the same
// font.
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
    // Puts the text on the page being drawn: `origin` gives, from the text's extents, where the
    // left end of its line and its baseline go.
    void place(const QString &text, const ReportFont &font, TextRun run,
               const std::function<QPointF(const Extents &)> &origin);
    // Draws everything placed since the last call, one call of Cairo for each font: a PDF page
    // of many short texts is written many times faster so than text by text. The cairo
    // context's matrix must be userScale.
    void drawPlaced(cairo_t *cr);

private:
    struct Line;
    struct Fonts;
    struct Batch;
    // The lines shaped in one font and direction, by text; the figures also by character, so
    // that a lookup of one builds no key.
    struct Style
    {
        QHash<QString, std::shared_ptr<Line>> lines;
        std::array<const Line *, 128> figures{};
    };
    // A shaped line of the text being placed and where it starts in the text's line.
    struct Piece
    {
        const Line *line;
        double x;
    };

    Style &style(const ReportFont &font, TextRun run);
    // The text shaped whole by Pango, which orders it itself.
    const Line &shaped(Style &style, const QString &text, const ReportFont &font, TextRun run);
    // Sets m_pieces to the lines the text is drawn as, and gives the extents of the whole.
    Extents compose(const QString &text, const ReportFont &font, TextRun run);
    // A text of figures alone run left to right is put together from its characters' shapes
    // (figures do not join), as the measurer sums their widths; false for any other text.
    bool composeFigures(QStringView text, const ReportFont &font, TextRun run, Extents &extents);
    // A right-to-left text of Persian words and numbers between single spaces is put together
    // from its words' shapes right to left (words do not join across a space), so that the words
    // a report repeats are shaped once; false for any other text.
    bool composeWords(const QString &text, const ReportFont &font, TextRun run, Extents &extents);
    void addPiece(const Line &line, Extents &extents);

    std::unique_ptr<Fonts> m_fonts;
    // By font size, face, weight and direction: node-based, so a style stays where it is while
    // another is added.
    std::unordered_map<quint32, Style> m_styles;
    // Only the pieces are kept: most texts of a report (amounts, balances) occur once, and
    // building and freeing a line for each cost more than drawing them.
    std::vector<Piece> m_pieces;
    std::vector<Batch> m_batches;
};
