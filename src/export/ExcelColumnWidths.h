#pragma once

#include "export/ExcelExportTypes.h"
#include "export/ExportField.h"

#include <QHash>

// Column widths of an exported sheet, in the spreadsheet's unit: characters of an 11-point font.

// The widest text shown in each column, for cwAutoFit. A text wider than a screenful is capped,
// so that one long description does not push the other columns off the screen.
class FittedWidths
{
public:
    // Widens the column to hold that many characters in a font of that size; an empty text
    // leaves it alone.
    void fit(int column, qsizetype characters, double fontSize);
    // By sheet column: the width to set.
    QHash<int, double> widths() const;

private:
    QHash<int, double> m_widths;
};

// The width the field-based styles (cwFieldDisplayWidth, cwFieldDataSize, cwEnhAutoFit) give a
// field's column, from the field's sizes in characters and its title; negative for the other
// styles, which set no width per field.
double fieldColumnWidth(StyleColumnWidth style, const ExportField &field, qsizetype titleLength,
                        double dataFontSize, double titleFontSize);
