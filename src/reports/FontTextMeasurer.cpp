/*
 * Measures texts in millimetres and breaks them into lines, trying cheap answers before shaping.
 * Each public method works from its font's entry, which is built on first use; breakLines goes
 * from a rough bound through advanceMm to a real layout. Widths are kept in text units, and
 * ReportFonts::TextUnitsPerMm converts them on the way in and out. The caches are filled from
 * const methods and nothing here empties them, so they grow with the texts measured.
 */
#include "reports/FontTextMeasurer.h"

#include "reports/ReportFonts.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>

// Packs the face from bit 16, the size in tenths of a point from bit 1 and bold in bit 0: face 1
// at 10.5 points in bold gives 65536 + 210 + 1 = 65747. The tenths must fit 15 bits, and sizes
// that round to the same tenth share an entry.
quint32 FontTextMeasurer::fontKey(const ReportFont &font)
{
    return quint32(font.face) << 16 | quint32(std::lround(font.pointSize * 10)) << 1 | (font.bold ? 1u : 0u);
}

// The reference points into m_fonts, where adding a font may move the entries: use it before
// asking for another font.
const FontTextMeasurer::FontEntry &FontTextMeasurer::entry(const ReportFont &font) const
{
    const quint32 key = fontKey(font);
    auto found = m_fonts.find(key);
    if (found == m_fonts.end()) {
        FontEntry created;
        created.font = ReportFonts::font(font);
        const QFontMetricsF metrics(created.font);
        created.lineHeight = metrics.lineSpacing();
        for (const QChar figure : ReportFonts::Figures)
            created.figureAdvances.insert(figure, metrics.horizontalAdvance(figure));
        for (char16_t letter = 0x20; letter < 0x7F; ++letter)
            created.widestLetter = std::max(created.widestLetter, metrics.horizontalAdvance(QChar(letter)));
        for (char16_t letter = 0x0621; letter <= 0x06D5; ++letter)
            created.widestLetter = std::max(created.widestLetter, metrics.horizontalAdvance(QChar(letter)));
        // The letters were measured standing alone, while shaping may give them other forms; the
        // extra tenth leaves room for that.
        created.widestLetter *= 1.1;
        found = m_fonts.insert(key, created);
    }
    return *found;
}

// The sum stops at the first character that is not a figure, so advance is meaningful only when
// the result is true. An empty text gives true and 0.
bool FontTextMeasurer::figuresAdvance(const FontEntry &entry, const QString &text, double &advance)
{
    advance = 0;
    for (const QChar ch : text) {
        const auto found = entry.figureAdvances.constFind(ch);
        if (found == entry.figureAdvances.constEnd())
            return false;
        advance += *found;
    }
    return true;
}

// With a widest letter of 8 units, 10 letters need at most 80: a width of 90 gives true, 75 gives
// false. False means only that the bound cannot tell, as for characters outside the two measured
// ranges.
bool FontTextMeasurer::surelyFits(const FontEntry &entry, const QString &text, double width)
{
    if (double(text.size()) * entry.widestLetter > width)
        return false;
    for (const QChar ch : text) {
        const char16_t code = ch.unicode();
        if (!((code >= 0x20 && code < 0x7F) || (code >= 0x0621 && code <= 0x06D5)))
            return false;
    }
    return true;
}

double FontTextMeasurer::advanceMm(const QString &text, const ReportFont &font) const
{
    // Amounts and dates differ from row to row: they are summed rather than shaped and kept.
    double figures = 0;
    if (figuresAdvance(entry(font), text, figures))
        return figures / ReportFonts::TextUnitsPerMm;
    // The separator keeps key and text apart: without it, font 12 with "3" and font 1 with "23"
    // would share an entry.
    const QString key = QString::number(fontKey(font)) + u'\x1f' + text;
    auto found = m_advances.find(key);
    if (found == m_advances.end())
        found = m_advances.insert(key, QFontMetricsF(entry(font).font).horizontalAdvance(text));
    return *found / ReportFonts::TextUnitsPerMm;
}

QStringList FontTextMeasurer::breakLines(const QString &text, const ReportFont &font, double widthMm) const
{
    if (text.isEmpty() || surelyFits(entry(font), text, widthMm * ReportFonts::TextUnitsPerMm) ||
        advanceMm(text, font) <= widthMm)
        return {text};
    const QString key = QString::number(fontKey(font)) + u'\x1f' + QString::number(widthMm) + u'\x1f' + text;
    auto found = m_lines.find(key);
    if (found != m_lines.end())
        return *found;

    QTextLayout layout(text, entry(font).font);
    QTextOption option;
    // Lines break between words, and inside a word only when it is too long for a line.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(Qt::RightToLeft);
    layout.setTextOption(option);
    const double width = widthMm * ReportFonts::TextUnitsPerMm;
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        const QString part = text.mid(line.textStart(), line.textLength()).trimmed();
        if (!part.isEmpty())
            lines.append(part);
    }
    layout.endLayout();
    // A text of blanks alone leaves no part after trimming; it is returned as it came, so the
    // result has at least one line.
    if (lines.isEmpty())
        lines.append(text);
    m_lines.insert(key, lines);
    return lines;
}

double FontTextMeasurer::lineHeightMm(const ReportFont &font) const
{
    return entry(font).lineHeight / ReportFonts::TextUnitsPerMm;
}
