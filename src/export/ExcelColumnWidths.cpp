#include "export/ExcelColumnWidths.h"

#include <cmath>

namespace {

// The font size the spreadsheet's width unit is measured in.
constexpr double ReferenceFontSize = 11;
// Room beside a fitted text, in characters.
constexpr double FittedPadding = 2;
constexpr double MaxFittedWidth = 80;

// The fields' sizes are characters of a 10-point font.
constexpr double FieldFontSize = 10;
// A date and time takes "yyyy/mm/dd hh:mm", whatever size the field declares.
constexpr int DateTimeDataSize = 16;
// cwEnhAutoFit gives a title one character of room, and one more when the title is wider than
// the field.
constexpr int TitlePadding = 1;

double fieldWidth(int characters, double fontSize)
{
    return characters * fontSize / FieldFontSize;
}

} // namespace

void FittedWidths::fit(int column, qsizetype characters, double fontSize)
{
    if (characters <= 0)
        return;
    const double width = characters * fontSize / ReferenceFontSize + FittedPadding;
    m_widths[column] = qMax(m_widths.value(column), width);
}

QHash<int, double> FittedWidths::widths() const
{
    QHash<int, double> capped;
    for (auto it = m_widths.cbegin(); it != m_widths.cend(); ++it)
        capped.insert(it.key(), qMin(it.value(), MaxFittedWidth));
    return capped;
}

double fieldColumnWidth(StyleColumnWidth style, const ExportField &field, qsizetype titleLength,
                        double dataFontSize, double titleFontSize)
{
    switch (style) {
    case StyleColumnWidth::cwFieldDisplayWidth:
        return std::round(fieldWidth(field.displayWidth, dataFontSize));
    case StyleColumnWidth::cwFieldDataSize: {
        const int size = field.type == ExportFieldType::DateTime ? DateTimeDataSize : field.dataSize;
        return std::round(fieldWidth(size, dataFontSize));
    }
    case StyleColumnWidth::cwEnhAutoFit: {
        const double data = fieldWidth(field.displayWidth, dataFontSize);
        const double title = fieldWidth(int(titleLength) + TitlePadding, titleFontSize);
        return data >= title ? std::round(data) : std::round(title) + TitlePadding;
    }
    default:
        return -1;
    }
}
