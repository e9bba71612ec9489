#pragma once

#include "reports/ReportFont.h"

#include <QFont>
#include <QString>

// The real fonts behind the report fonts. The sans face is Noto Sans Arabic and the book face
// Noto Naskh Arabic (both in fonts-noto-core); a face that is not installed falls back to the
// application's font, so a report always prints.
//
// Text is measured and painted at one size in every device: the font's pixel size is set in
// hundredths of a millimetre (TextUnitsPerMm), and a painter that draws text scales its
// millimetre coordinates by 1 / TextUnitsPerMm first. So the line breaks found when laying out
// are exactly those painted on the screen, on paper and in a PDF file.
namespace ReportFonts {

inline constexpr double TextUnitsPerMm = 100;
inline constexpr double MmPerPoint = 25.4 / 72;

// The installed family used for the face.
QString family(ReportFont::Face face);
// A font at the report font's size in text units. Needs a QGuiApplication.
QFont font(const ReportFont &font);

} // namespace ReportFonts
