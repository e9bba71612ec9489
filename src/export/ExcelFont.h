#pragma once

#include "export/ExcelExportTypes.h"

#include <QString>

// The font and text layout of one area of an exported sheet.
struct ExcelFont
{
    QString name = QStringLiteral("MS Sans Serif");
    double size = 8;
    ExcelColor color = ExcelBlack;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    HAlignment alignment = HAlignment::haGeneral;
    bool wrapText = false;
    // Degrees, -90 to 90.
    int orientation = 0;
};
