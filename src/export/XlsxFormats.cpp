/*
 * Turns a font, a border and a number format into a workbook format, and hands back the same one
 * when the combination comes again. format() joins the settings into a text key, looks it up in
 * m_formats, and only on a miss creates a format and applies the settings one by one. The helpers
 * translate the export's enums and colours into the library's values. The cached formats belong to
 * the one workbook given to the constructor.
 */
#include "export/XlsxFormats.h"

#include <xlsxwriter.h>

namespace {

// Text turns at most a quarter turn either way.
constexpr int MaxRotationDegrees = 90;
// Joins the parts of a format's key: the unit separator stands in no font name or number format.
constexpr QChar KeySeparator(0x1F);

// A spreadsheet draws each (line style, weight) pair with one of its own border styles; the
// weights a style does not have fall to its nearest one.
uint8_t borderStyle(const CellBorder &border)
{
    // Used by the three dashed styles, which come in two strengths: blDash with bwThin gives the
    // plain dashed border, with bwThick the medium one.
    const bool heavy = border.weight == BorderWeight::bwMedium || border.weight == BorderWeight::bwThick;
    switch (border.lineStyle) {
    case BorderLineStyle::blContinuous:
    case BorderLineStyle::blLine:
        switch (border.weight) {
        case BorderWeight::bwHairline:
            return LXW_BORDER_HAIR;
        case BorderWeight::bwThin:
            return LXW_BORDER_THIN;
        case BorderWeight::bwMedium:
            return LXW_BORDER_MEDIUM;
        case BorderWeight::bwThick:
            return LXW_BORDER_THICK;
        }
        // A weight outside the four cases leaves the outer switch here and ends with no border.
        break;
    case BorderLineStyle::blDash:
        return heavy ? LXW_BORDER_MEDIUM_DASHED : LXW_BORDER_DASHED;
    case BorderLineStyle::blDashDot:
        return heavy ? LXW_BORDER_MEDIUM_DASH_DOT : LXW_BORDER_DASH_DOT;
    case BorderLineStyle::blDashDotDot:
        return heavy ? LXW_BORDER_MEDIUM_DASH_DOT_DOT : LXW_BORDER_DASH_DOT_DOT;
    // From here on each line style has a single border, so the weight plays no part.
    case BorderLineStyle::blDot:
        return LXW_BORDER_DOTTED;
    case BorderLineStyle::blDouble:
        return LXW_BORDER_DOUBLE;
    case BorderLineStyle::blSlantDashDot:
        return LXW_BORDER_SLANT_DASH_DOT;
    case BorderLineStyle::blNone:
        break;
    }
    return LXW_BORDER_NONE;
}

uint8_t alignment(HAlignment alignment)
{
    switch (alignment) {
    case HAlignment::haLeft:
        return LXW_ALIGN_LEFT;
    case HAlignment::haRight:
        return LXW_ALIGN_RIGHT;
    case HAlignment::haCenter:
        return LXW_ALIGN_CENTER;
    // General alignment sets nothing in format(), so the spreadsheet places the content by its
    // kind, numbers to the right for example.
    case HAlignment::haGeneral:
        break;
    }
    return LXW_ALIGN_NONE;
}

// The library reads 0 as "no colour"; black has its own value.
lxw_color_t lxwColor(ExcelColor color)
{
    return color == ExcelBlack ? lxw_color_t(LXW_COLOR_BLACK) : lxw_color_t(color);
}

QString formatKey(const ExcelFont &font, const CellBorder &border, const QString &numberFormat)
{
    // Each setting that format() applies must be in the key; with one left out, two areas
    // differing only in it would share whichever format was made first. The values go in as given,
    // so orientations of 95 and 90 make two entries although both turn the text by 90 degrees.
    return QStringList{font.name,
                       QString::number(font.size),
                       QString::number(font.color),
                       QString::number(int(font.bold)),
                       QString::number(int(font.italic)),
                       QString::number(int(font.underline)),
                       QString::number(int(font.wrapText)),
                       QString::number(int(font.alignment)),
                       QString::number(font.orientation),
                       QString::number(border.backColor),
                       QString::number(border.borderColor),
                       QString::number(int(border.weight)),
                       QString::number(int(border.lineStyle)),
                       numberFormat}
        .join(KeySeparator);
}

} // namespace

XlsxFormats::XlsxFormats(lxw_workbook *workbook) : m_workbook(workbook) {}

lxw_format *XlsxFormats::format(const ExcelFont &font, const CellBorder &border, const QString &numberFormat)
{
    const QString key = formatKey(font, border, numberFormat);
    // A key not yet stored gives a null pointer, which leads on to creating the format.
    if (lxw_format *existing = m_formats.value(key))
        return existing;

    // The workbook owns the format and frees it when it is closed, so the pointers kept here must
    // not be used after that.
    lxw_format *created = workbook_add_format(m_workbook);
    format_set_font_name(created, font.name.toUtf8().constData());
    format_set_font_size(created, font.size);
    if (font.color != ExcelBlack)
        format_set_font_color(created, lxwColor(font.color));
    if (font.bold)
        format_set_bold(created);
    if (font.italic)
        format_set_italic(created);
    if (font.underline)
        format_set_underline(created, LXW_UNDERLINE_SINGLE);
    // White stands for no fill: a solid white one would cover the sheet's grid lines.
    if (border.backColor != ExcelWhite) {
        format_set_pattern(created, LXW_PATTERN_SOLID);
        format_set_bg_color(created, lxwColor(border.backColor));
    }
    const uint8_t style = borderStyle(border);
    // The border colour matters only where a line is drawn, so both are skipped for blNone.
    if (style != LXW_BORDER_NONE) {
        format_set_border(created, style);
        format_set_border_color(created, lxwColor(border.borderColor));
    }
    // Angles beyond the range are cut to its ends, 120 to 90 and -120 to -90, before the value is
    // narrowed to 16 bits.
    if (font.orientation != 0)
        format_set_rotation(created,
                            int16_t(qBound(-MaxRotationDegrees, font.orientation, MaxRotationDegrees)));
    if (font.wrapText)
        format_set_text_wrap(created);
    if (const uint8_t align = alignment(font.alignment); align != LXW_ALIGN_NONE)
        format_set_align(created, align);
    // With no number format given, the cell keeps the general one.
    if (!numberFormat.isEmpty())
        format_set_num_format(created, numberFormat.toUtf8().constData());
    m_formats.insert(key, created);
    return created;
}
