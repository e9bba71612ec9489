#pragma once

#include <QtGlobal>

// The settings vocabulary of the spreadsheet export (ExcelExport). Colours are 0xRRGGBB:
// the export links QtCore only, so it cannot use QColor.
using ExcelColor = quint32;

inline constexpr ExcelColor ExcelWhite = 0xFFFFFF;
inline constexpr ExcelColor ExcelBlack = 0x000000;

enum class HAlignment
{
    haGeneral,
    haLeft,
    haRight,
    haCenter
};

enum class BorderWeight
{
    bwHairline,
    bwMedium,
    bwThick,
    bwThin
};

enum class BorderLineStyle
{
    blContinuous,
    blDash,
    blDashDot,
    blDashDotDot,
    blDot,
    blDouble,
    blSlantDashDot,
    blLine,
    blNone,
};

// How column widths are set: cwDefault leaves them alone, cwOwnerWidth uses ColumnWidth,
// cwAutoFit fits the content, and the last three derive them from the fields.
enum class StyleColumnWidth
{
    cwDefault,
    cwOwnerWidth,
    cwAutoFit,
    cwFieldDisplayWidth,
    cwFieldDataSize,
    cwEnhAutoFit,
};

// Which columns get a summary formula under the data: none, every numeric column, or the
// columns named in SummaryFields.
enum class SummarySelection
{
    ssNone,
    ssValues,
    ssGiven
};

enum class SummaryCalculation
{
    scSUM,
    scMIN,
    scMAX
};

// What a group row is formatted over: its own cell, or the row out to the last column.
enum class BorderRange
{
    bsCell,
    bsRow
};
