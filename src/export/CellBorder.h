#pragma once

#include "export/ExcelExportTypes.h"

// The fill and the cell borders of one area of an exported sheet. A white BackColor leaves the
// cells unfilled; blNone draws no borders.
struct CellBorder
{
    ExcelColor backColor = ExcelWhite;
    ExcelColor borderColor = ExcelBlack;
    BorderWeight weight = BorderWeight::bwMedium;
    BorderLineStyle lineStyle = BorderLineStyle::blNone;
};
