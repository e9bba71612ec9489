#include "reports/PangoLineShaper.h"

#include "reports/ReportFonts.h"

#include <cairo.h>
#include <hb.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double PangoUnit = 1.0 / PANGO_SCALE;

// A word of Arabic-script letters and the joining controls alone: it runs right to left as a
// whole, whatever stands beside it.
bool isLettersWord(QStringView word)
{
    for (const QChar ch : word) {
        const char16_t code = ch.unicode();
        const bool letter = (code >= 0x0621 && code <= 0x065F) || (code >= 0x066E && code <= 0x06D3) ||
                            code == 0x200C || code == 0x200D;
        if (!letter)
            return false;
    }
    return !word.isEmpty();
}

// Digits with single separators between them ("1403/05/01", "12,500"): in a right-to-left
// line such a number runs left to right as one piece (the separators take the digits'
// direction), and it stands in the line's order among the words.
bool isNumberWord(QStringView word)
{
    bool digitBefore = false;
    for (const QChar ch : word) {
        const bool digit = ch >= u'0' && ch <= u'9';
        if (!digit && (!digitBefore || !QStringView(u",./:-").contains(ch)))
            return false;
        digitBefore = digit;
    }
    return digitBefore;
}

} // namespace

// One Pango context for each base direction: a layout takes its direction from its context.
struct PangoLineShaper::Fonts
{
    PangoFontMap *map = nullptr;
    PangoContext *contexts[2] = {nullptr, nullptr};
    PangoLayout *layouts[2] = {nullptr, nullptr};
    QHash<quint32, PangoFontDescription *> descriptions;

    explicit Fonts(double userScale)
    {
        map = pango_cairo_font_map_new();
        cairo_font_options_t *options = cairo_font_options_create();
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        // The same matrix as the surface's, so that the fonts Pango picks are the scaled fonts
        // Cairo draws with.
        PangoMatrix matrix = PANGO_MATRIX_INIT;
        pango_matrix_scale(&matrix, userScale, userScale);
        for (int i = 0; i < 2; ++i) {
            contexts[i] = pango_font_map_create_context(map);
            pango_cairo_context_set_font_options(contexts[i], options);
            pango_context_set_matrix(contexts[i], &matrix);
            pango_context_set_round_glyph_positions(contexts[i], FALSE);
            pango_context_set_base_dir(contexts[i], i == 0 ? PANGO_DIRECTION_LTR : PANGO_DIRECTION_RTL);
            layouts[i] = pango_layout_new(contexts[i]);
            pango_layout_set_auto_dir(layouts[i], FALSE);
        }
        cairo_font_options_destroy(options);
    }

    ~Fonts()
    {
        for (PangoFontDescription *description : std::as_const(descriptions))
            pango_font_description_free(description);
        for (int i = 0; i < 2; ++i) {
            g_object_unref(layouts[i]);
            g_object_unref(contexts[i]);
        }
        g_object_unref(map);
    }

    const PangoFontDescription *description(const ReportFont &font)
    {
        const quint32 key =
            quint32(font.face) << 16 | quint32(std::lround(font.pointSize * 10)) << 1 | (font.bold ? 1u : 0u);
        auto found = descriptions.find(key);
        if (found == descriptions.end()) {
            // The size and weight of the font the measurer uses, in the same text units.
            const QFont qt = ReportFonts::font(font);
            PangoFontDescription *description = pango_font_description_new();
            pango_font_description_set_family(
                description, ReportFonts::families(font.face).join(u',').toUtf8().constData());
            pango_font_description_set_absolute_size(description, double(qt.pixelSize()) * PANGO_SCALE);
            pango_font_description_set_weight(description,
                                              font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
            found = descriptions.insert(key, description);
        }
        return *found;
    }
};

// A text shaped into runs of glyphs of one font each, positioned from the line's left end and
// baseline, with the clusters that tie each run's glyphs to its characters. The clusters stand
// in the order of the glyphs, each with its own characters: a reader of the file puts the
// letters of a right-to-left line back in reading order from where they stand.
struct PangoLineShaper::Line
{
    struct Run
    {
        cairo_scaled_font_t *font = nullptr;
        std::vector<cairo_glyph_t> glyphs;
        QByteArray utf8;
        std::vector<cairo_text_cluster_t> clusters;
    };
    std::vector<Run> runs;
    Extents extents;

    Line() = default;
    Line(const Line &) = delete;
    Line &operator=(const Line &) = delete;
    ~Line()
    {
        for (const Run &run : runs)
            cairo_scaled_font_destroy(run.font);
    }

    void addRun(const PangoGlyphItem &item, const char *text, double &x)
    {
        const PangoGlyphString &glyphs = *item.glyphs;
        const int runBytes = item.item->length;
        const char *runText = text + item.item->offset;
        const bool rightToLeft = item.item->analysis.level % 2 == 1;
        Run run;

        // Clusters in glyph order: their first byte and how many drawn glyphs they have.
        struct Cluster
        {
            int start;
            int bytes;
            int glyphs;
        };
        std::vector<Cluster> clusters;
        hb_font_t *font = pango_font_get_hb_font(item.item->analysis.font);
        for (int i = 0; i < glyphs.num_glyphs; ++i) {
            const PangoGlyphInfo &glyph = glyphs.glyphs[i];
            const int start = glyphs.log_clusters[i];
            // Pango draws nothing for the half-space. It is drawn as the font's space glyph, which
            // has no outline, where it stands (the font's own glyph for it shows a bar), so that
            // the character stands in the file where it stands in the word.
            hb_codepoint_t index = glyph.glyph;
            if (index == PANGO_GLYPH_EMPTY && !hb_font_get_nominal_glyph(font, u' ', &index))
                index = PANGO_GLYPH_EMPTY;
            const bool drawn = index != PANGO_GLYPH_EMPTY && (index & PANGO_GLYPH_UNKNOWN_FLAG) == 0;
            if (drawn)
                run.glyphs.push_back(
                    {index, x + glyph.geometry.x_offset * PangoUnit, glyph.geometry.y_offset * PangoUnit});
            x += glyph.geometry.width * PangoUnit;
            if (clusters.empty() || clusters.back().start != start)
                clusters.push_back({start, 0, 0});
            if (drawn)
                ++clusters.back().glyphs;
        }
        if (run.glyphs.empty())
            return;
        // In text order for now: a right-to-left run's glyphs stand in the reverse order.
        if (rightToLeft)
            std::reverse(clusters.begin(), clusters.end());
        for (size_t i = 0; i < clusters.size(); ++i)
            clusters[i].bytes =
                (i + 1 < clusters.size() ? clusters[i + 1].start : runBytes) - clusters[i].start;
        // Characters without any glyph (controls the font lacks) are not drawn, so they join the
        // cluster of the character before them: a cluster without glyphs would carry its text
        // nowhere a reader looks.
        std::vector<Cluster> joined;
        int pending = -1; // the first glyphless character at the start of the run
        for (const Cluster &cluster : clusters) {
            if (cluster.glyphs == 0 && !joined.empty()) {
                joined.back().bytes += cluster.bytes;
            } else if (cluster.glyphs == 0) {
                if (pending < 0)
                    pending = cluster.start;
            } else {
                const int start = pending < 0 ? cluster.start : pending;
                joined.push_back({start, cluster.start + cluster.bytes - start, cluster.glyphs});
                pending = -1;
            }
        }
        if (rightToLeft)
            std::reverse(joined.begin(), joined.end());
        for (const Cluster &cluster : joined) {
            run.utf8.append(runText + cluster.start, cluster.bytes);
            run.clusters.push_back({cluster.bytes, cluster.glyphs});
        }
        run.font = cairo_scaled_font_reference(
            pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(item.item->analysis.font)));
        runs.push_back(std::move(run));
    }
};

// The glyphs of one font placed on the page so far.
struct PangoLineShaper::Batch
{
    cairo_scaled_font_t *font = nullptr;
    std::vector<cairo_glyph_t> glyphs;
    QByteArray utf8;
    std::vector<cairo_text_cluster_t> clusters;
};

PangoLineShaper::PangoLineShaper(double userScale) : m_fonts(std::make_unique<Fonts>(userScale)) {}

PangoLineShaper::~PangoLineShaper()
{
    // The lines hold references to the fonts of the font map, which goes last.
    m_pieces.clear();
    m_styles.clear();
    m_batches.clear();
}

PangoLineShaper::Style &PangoLineShaper::style(const ReportFont &font, TextRun run)
{
    const quint32 key = quint32(std::lround(font.pointSize * 10)) << 3 | quint32(font.face) << 2 |
                        (font.bold ? 2u : 0u) | (run == TextRun::RightToLeft ? 1u : 0u);
    return m_styles[key];
}

const PangoLineShaper::Line &PangoLineShaper::shaped(Style &style, const QString &text,
                                                     const ReportFont &font, TextRun run)
{
    auto found = style.lines.find(text);
    if (found != style.lines.end())
        return **found;
    PangoLayout *layout = m_fonts->layouts[run == TextRun::RightToLeft ? 1 : 0];
    pango_layout_set_font_description(layout, m_fonts->description(font));
    const QByteArray utf8 = text.toUtf8();
    pango_layout_set_text(layout, utf8.constData(), int(utf8.size()));
    PangoLayoutLine *pangoLine = pango_layout_get_line_readonly(layout, 0);
    auto line = std::make_shared<Line>();
    PangoRectangle logical;
    pango_layout_line_get_extents(pangoLine, nullptr, &logical);
    line->extents.width = logical.width * PangoUnit;
    line->extents.ascent = -logical.y * PangoUnit;
    line->extents.height = logical.height * PangoUnit;
    double x = 0;
    for (GSList *item = pangoLine->runs; item != nullptr; item = item->next)
        line->addRun(*static_cast<PangoGlyphItem *>(item->data), utf8.constData(), x);
    return **style.lines.insert(text, line);
}

void PangoLineShaper::addPiece(const Line &line, Extents &extents)
{
    m_pieces.push_back({&line, extents.width});
    extents.width += line.extents.width;
    extents.ascent = std::max(extents.ascent, line.extents.ascent);
    extents.height = std::max(extents.height, line.extents.height);
}

bool PangoLineShaper::composeFigures(QStringView text, const ReportFont &font, TextRun run, Extents &extents)
{
    if (run != TextRun::LeftToRight || text.isEmpty())
        return false;
    for (const QChar ch : text) {
        if (!ReportFonts::Figures.contains(ch))
            return false;
    }
    Style &ltr = style(font, run);
    for (const QChar ch : text) {
        const Line *&line = ltr.figures[ch.unicode()];
        if (line == nullptr)
            line = &shaped(ltr, QString(ch), font, run);
        addPiece(*line, extents);
    }
    return true;
}

bool PangoLineShaper::composeWords(const QString &text, const ReportFont &font, TextRun run, Extents &extents)
{
    if (run != TextRun::RightToLeft || !text.contains(u' '))
        return false;
    const QList<QStringView> words = QStringView(text).split(u' ');
    for (const QStringView word : words) {
        if (!isLettersWord(word) && !isNumberWord(word))
            return false;
    }
    Style &letters = style(font, run);
    const Line &space = shaped(letters, QStringLiteral(" "), font, run);
    for (qsizetype i = words.size() - 1; i >= 0; --i) {
        const QStringView word = words.at(i);
        if (isLettersWord(word))
            addPiece(shaped(letters, word.toString(), font, run), extents);
        else
            composeFigures(word, font, TextRun::LeftToRight, extents);
        if (i > 0)
            addPiece(space, extents);
    }
    return true;
}

PangoLineShaper::Extents PangoLineShaper::compose(const QString &text, const ReportFont &font, TextRun run)
{
    m_pieces.clear();
    Extents extents;
    if (!composeFigures(text, font, run, extents) && !composeWords(text, font, run, extents)) {
        const Line &line = shaped(style(font, run), text, font, run);
        m_pieces.push_back({&line, 0});
        extents = line.extents;
    }
    return extents;
}

PangoLineShaper::Extents PangoLineShaper::extents(const QString &text, const ReportFont &font, TextRun run)
{
    return compose(text, font, run);
}

void PangoLineShaper::place(const QString &text, const ReportFont &font, TextRun run,
                            const std::function<QPointF(const Extents &)> &origin)
{
    const QPointF at = origin(compose(text, font, run));
    for (const Piece &piece : m_pieces) {
        const double x = at.x() + piece.x;
        for (const Line::Run &source : piece.line->runs) {
            auto batch = std::find_if(m_batches.begin(), m_batches.end(),
                                      [&](const Batch &candidate) { return candidate.font == source.font; });
            if (batch == m_batches.end()) {
                m_batches.push_back(Batch());
                batch = m_batches.end() - 1;
                batch->font = source.font;
            }
            for (const cairo_glyph_t &glyph : source.glyphs)
                batch->glyphs.push_back({glyph.index, glyph.x + x, glyph.y + at.y()});
            batch->utf8.append(source.utf8);
            batch->clusters.insert(batch->clusters.end(), source.clusters.begin(), source.clusters.end());
        }
    }
}

void PangoLineShaper::drawPlaced(cairo_t *cr)
{
    for (Batch &batch : m_batches) {
        if (batch.glyphs.empty())
            continue;
        cairo_set_scaled_font(cr, batch.font);
        cairo_show_text_glyphs(cr, batch.utf8.constData(), int(batch.utf8.size()), batch.glyphs.data(),
                               int(batch.glyphs.size()), batch.clusters.data(), int(batch.clusters.size()),
                               cairo_text_cluster_flags_t(0));
        batch.glyphs.clear();
        batch.utf8.clear();
        batch.clusters.clear();
    }
}
