#pragma once

#include "reports/ReportFont.h"

#include <QString>
#include <QStringList>

// How wide and how tall texts are, in millimetres, for the layout to break lines and rows. The
// layout depends on nothing else of the fonts, so tests can give it a measurer of their own.
class TextMeasurer
{
public:
    virtual ~TextMeasurer() = default;

    // The width of the text on one line.
    virtual double advanceMm(const QString &text, const ReportFont &font) const = 0;
    // The text broken into lines no wider than the width, at word boundaries (inside a word only
    // when the word alone is wider), without the spaces at the breaks; at least one line.
    virtual QStringList breakLines(const QString &text, const ReportFont &font, double widthMm) const = 0;
    // The height of one line.
    virtual double lineHeightMm(const ReportFont &font) const = 0;
};
