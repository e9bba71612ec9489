#include "export/XlsxFormats.h"

#include <xlsxwriter.h>

namespace {

// A spreadsheet draws each (line style, weight) pair with one of its own border styles; the
// weights a style does not have fall to its nearest one.
uint8_t borderStyle(const TCellBorder &border)
{
    const bool heavy = border.Weight == TBorderWeight::bwMedium || border.Weight == TBorderWeight::bwThick;
    switch (border.LineStyle) {
    case TBorderLineStyle::blContinuous:
    case TBorderLineStyle::blLine:
        switch (border.Weight) {
        case TBorderWeight::bwHairline:
            return LXW_BORDER_HAIR;
        case TBorderWeight::bwThin:
            return LXW_BORDER_THIN;
        case TBorderWeight::bwMedium:
            return LXW_BORDER_MEDIUM;
        case TBorderWeight::bwThick:
            return LXW_BORDER_THICK;
        }
        break;
    case TBorderLineStyle::blDash:
        return heavy ? LXW_BORDER_MEDIUM_DASHED : LXW_BORDER_DASHED;
    case TBorderLineStyle::blDashDot:
        return heavy ? LXW_BORDER_MEDIUM_DASH_DOT : LXW_BORDER_DASH_DOT;
    case TBorderLineStyle::blDashDotDot:
        return heavy ? LXW_BORDER_MEDIUM_DASH_DOT_DOT : LXW_BORDER_DASH_DOT_DOT;
    case TBorderLineStyle::blDot:
        return LXW_BORDER_DOTTED;
    case TBorderLineStyle::blDouble:
        return LXW_BORDER_DOUBLE;
    case TBorderLineStyle::blSlantDashDot:
        return LXW_BORDER_SLANT_DASH_DOT;
    case TBorderLineStyle::blNone:
        break;
    }
    return LXW_BORDER_NONE;
}

uint8_t alignment(THAlignment alignment)
{
    switch (alignment) {
    case THAlignment::haLeft:
        return LXW_ALIGN_LEFT;
    case THAlignment::haRight:
        return LXW_ALIGN_RIGHT;
    case THAlignment::haCenter:
        return LXW_ALIGN_CENTER;
    case THAlignment::haGeneral:
        break;
    }
    return LXW_ALIGN_NONE;
}

// The library reads 0 as "no colour"; black has its own value.
lxw_color_t lxwColor(ExcelColor color)
{
    return color == ExcelBlack ? lxw_color_t(LXW_COLOR_BLACK) : lxw_color_t(color);
}

QString formatKey(const TxlFont &font, const TCellBorder &border, const QString &numberFormat)
{
    return QStringList{font.Name,
                       QString::number(font.Size),
                       QString::number(font.Color),
                       QString::number(int(font.Bold) | int(font.Italic) << 1 | int(font.Underline) << 2 |
                                       int(font.WrapText) << 3),
                       QString::number(int(font.Alignment)),
                       QString::number(font.Orientation),
                       QString::number(border.BackColor),
                       QString::number(border.BorderColor),
                       QString::number(int(border.Weight)),
                       QString::number(int(border.LineStyle)),
                       numberFormat}
        .join(QChar(0x1F));
}

} // namespace

XlsxFormats::XlsxFormats(lxw_workbook *workbook) : m_workbook(workbook) {}

lxw_format *XlsxFormats::format(const TxlFont &font, const TCellBorder &border, const QString &numberFormat)
{
    const QString key = formatKey(font, border, numberFormat);
    if (lxw_format *existing = m_formats.value(key))
        return existing;

    lxw_format *created = workbook_add_format(m_workbook);
    format_set_font_name(created, font.Name.toUtf8().constData());
    format_set_font_size(created, font.Size);
    if (font.Color != ExcelBlack)
        format_set_font_color(created, lxwColor(font.Color));
    if (font.Bold)
        format_set_bold(created);
    if (font.Italic)
        format_set_italic(created);
    if (font.Underline)
        format_set_underline(created, LXW_UNDERLINE_SINGLE);
    if (border.BackColor != ExcelWhite) {
        format_set_pattern(created, LXW_PATTERN_SOLID);
        format_set_bg_color(created, lxwColor(border.BackColor));
    }
    const uint8_t style = borderStyle(border);
    if (style != LXW_BORDER_NONE) {
        format_set_border(created, style);
        format_set_border_color(created, lxwColor(border.BorderColor));
    }
    if (font.Orientation != 0)
        format_set_rotation(created, int16_t(qBound(-90, font.Orientation, 90)));
    if (font.WrapText)
        format_set_text_wrap(created);
    if (const uint8_t align = alignment(font.Alignment); align != LXW_ALIGN_NONE)
        format_set_align(created, align);
    if (!numberFormat.isEmpty())
        format_set_num_format(created, numberFormat.toUtf8().constData());
    m_formats.insert(key, created);
    return created;
}
