/*
 * Measures contrast and colour distance from linearised sRGB channels, and samples screenshots
 * pixel by pixel. The result of commonest() can serve as the background that strongest() feeds to
 * ratio() for each pixel of an area.
 */
#include "ColourContrast.h"

#include <QHash>
#include <QList>

#include <algorithm>
#include <cmath>
#include <functional>

namespace ColourContrast {

namespace {

double linear(double channel)
{
    // Undoes the sRGB gamma, with a straight piece near black. A channel of 0.5 becomes (0.555 /
    // 1.055)^2.4, about 0.214.
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &color)
{
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

struct Lab
{
    double l, a, b;
};

Lab lab(const QColor &color)
{
    const double r = linear(color.redF());
    const double g = linear(color.greenF());
    const double b = linear(color.blueF());
    // sRGB to XYZ under D65, relative to the white point.
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    // The two pieces meet at the threshold: both give 24/116 there, so nearly equal dark colours
    // get no jump.
    const auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

} // namespace

double ratio(const QColor &a, const QColor &b)
{
    const double first = luminance(a);
    const double second = luminance(b);
    // Lighter over darker, so the order of the arguments does not matter.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

double difference(const QColor &a, const QColor &b)
{
    const Lab first = lab(a);
    const Lab second = lab(b);
    return std::hypot(first.l - second.l, first.a - second.a, first.b - second.b);
}

QColor commonest(const QImage &grabbed, const QRect &area)
{
    const QImage picture = grabbed.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    // Clipping keeps pixel() within the picture; an area wholly outside leaves both loops idle and
    // the result black.
    const QRect inside = area.intersected(picture.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[picture.pixel(x, y)];
    }
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        // On a tie the colour met first in the hash's unspecified order stays.
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    }
    return QColor::fromRgb(best);
}

double strongest(const QImage &grabbed, const QRect &area, const QColor &background, int pixels)
{
    const QImage picture = grabbed.convertToFormat(QImage::Format_RGB32);
    QList<double> ratios;
    const QRect inside = area.intersected(picture.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            ratios << ratio(QColor::fromRgb(picture.pixel(x, y)), background);
    }
    if (ratios.size() < pixels)
        return 1;
    // Puts the pixels-th highest ratio at its sorted place: for 8, index 7, with seven at least as
    // high before it. pixels must be 1 or more.
    std::nth_element(ratios.begin(), ratios.begin() + (pixels - 1), ratios.end(), std::greater<>());
    return ratios.at(pixels - 1);
}

} // namespace ColourContrast
