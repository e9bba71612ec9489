#pragma once

#include "reports/TextMeasurer.h"

#include <QFont>
#include <QHash>

// Measures with the installed fonts (ReportFonts.h), as the painter will draw. Texts repeat a
// great deal in a report (names, groups), so widths and line breaks are remembered. Needs a
// QGuiApplication; not shared between threads.
class FontTextMeasurer : public TextMeasurer
{
public:
    double advanceMm(const QString &text, const ReportFont &font) const override;
    QStringList breakLines(const QString &text, const ReportFont &font, double widthMm) const override;
    double lineHeightMm(const ReportFont &font) const override;

private:
    struct FontEntry
    {
        QFont font;
        double lineHeight = 0; // text units
        // Widths of the figures (ReportFonts::Figures): a text of figures alone is as wide as
        // its characters together.
        QHash<QChar, double> figureAdvances;
        // The widest Persian or ASCII letter, with a margin: a text of such letters alone that
        // is short enough by this bound fits its line without being shaped.
        double widestLetter = 0;
    };
    const FontEntry &entry(const ReportFont &font) const;
    static quint32 fontKey(const ReportFont &font);
    // The width of a text of figures alone, false for any other text.
    static bool figuresAdvance(const FontEntry &entry, const QString &text, double &advance);
    // Whether the text surely fits the width (text units) without measuring it.
    static bool surelyFits(const FontEntry &entry, const QString &text, double width);

    mutable QHash<quint32, FontEntry> m_fonts;
    mutable QHash<QString, double> m_advances;
    mutable QHash<QString, QStringList> m_lines;
};
