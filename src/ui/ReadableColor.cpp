/*
 * Measures the contrast of two colours and shifts an ink's HSL lightness until it can be read on a
 * background.
 */
#include "ui/ReadableColor.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double TextContrast = 4.5;

// Undoes the sRGB curve of a channel from 0 to 1, because luminance is a weighted sum of linear
// light.
double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &color)
{
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

} // namespace

double contrastRatio(const QColor &a, const QColor &b)
{
    const double first = luminance(a);
    const double second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor readableColor(const QColor &ink, const QColor &background)
{
    const bool lighter = background.lightness() < 128;
    QColor color = ink.toHsl();
    while (contrastRatio(color, background) < TextContrast) {
        const int lightness = color.lightness();
        // No step is left at this end, so the loop must stop even below the target.
        if (lightness == (lighter ? 255 : 0))
            break;
        color.setHsl(color.hslHue(), color.hslSaturation(),
                     std::clamp(lightness + (lighter ? 8 : -8), 0, 255));
    }
    return color.toRgb();
}
