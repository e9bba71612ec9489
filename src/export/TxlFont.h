#pragma once

#include "export/ExcelExportTypes.h"

#include <QString>

// The font and text layout of one area of an exported sheet.
struct TxlFont
{
    QString Name = QStringLiteral("MS Sans Serif");
    double Size = 8;
    ExcelColor Color = ExcelBlack;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    THAlignment Alignment = THAlignment::haGeneral;
    bool WrapText = false;
    // Degrees, -90 to 90.
    int Orientation = 0;
};
