#pragma once

#include "export/ExcelExportTypes.h"

// The fill and the cell borders of one area of an exported sheet. A white BackColor leaves the
// cells unfilled; blNone draws no borders.
struct TCellBorder
{
    ExcelColor BackColor = ExcelWhite;
    ExcelColor BorderColor = ExcelBlack;
    TBorderWeight Weight = TBorderWeight::bwMedium;
    TBorderLineStyle LineStyle = TBorderLineStyle::blNone;
};
