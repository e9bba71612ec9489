#pragma once

#include <QtGlobal>

// A font of a report as the layout names it: a face, a size in points and the weight. The sans
// face is Noto Sans Arabic, the book face Noto Naskh Arabic (ReportFonts.h); the layout only
// needs to tell them apart and measure them.
struct ReportFont
{
    enum class Face : quint8
    {
        Sans,
        Naskh,
    };

    Face face = Face::Sans;
    double pointSize = 9;
    bool bold = false;

    friend bool operator==(const ReportFont &, const ReportFont &) = default;
};

// The fonts the reports use.
namespace ReportFontRoles {
inline constexpr ReportFont Title{ReportFont::Face::Sans, 12, true};
inline constexpr ReportFont Condition{ReportFont::Face::Sans, 10, true};
inline constexpr ReportFont PageNumber{ReportFont::Face::Sans, 10, false};
inline constexpr ReportFont PrintDate{ReportFont::Face::Naskh, 11, true};
inline constexpr ReportFont ColumnHead{ReportFont::Face::Sans, 10, true};
inline constexpr ReportFont Number{ReportFont::Face::Naskh, 11, true};
inline constexpr ReportFont Name{ReportFont::Face::Sans, 9, false};
inline constexpr ReportFont SmallText{ReportFont::Face::Sans, 8, false};
inline constexpr ReportFont GroupCaption{ReportFont::Face::Sans, 9, true};
} // namespace ReportFontRoles
