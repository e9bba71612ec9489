#pragma once

#include "reports/ReportFont.h"

#include <QFont>
#include <QString>
#include <QStringList>
#include <QStringView>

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
// The characters amounts, dates and times are made of. They are neither joined nor kerned, so a
// text of them alone is as wide as its characters together, and is drawn as they are side by side.
inline constexpr QStringView Figures = u"0123456789,./:-";

// The installed family used for the face.
QString family(ReportFont::Face face);
// The families of the face in the order they are tried for each character: the face, then one
// named fallback for what it lacks (the Arabic faces have no slash). Naming it keeps the fonts
// the same on the screen and in a PDF file, whose shaping would otherwise choose its own.
QStringList families(ReportFont::Face face);
// A font at the report font's size in text units. Needs a QGuiApplication.
QFont font(const ReportFont &font);

} // namespace ReportFonts
