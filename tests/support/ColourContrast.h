#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

// How well one colour stands out from another, as readers of a screen see it.
namespace ColourContrast {

// The contrast ratio of the two colours from their relative luminance: 1 for the same colour,
// 21 for black on white. Text wants 4.5, bold or large text and shapes 3.
double ratio(const QColor &a, const QColor &b);

// The distance of the two colours in CIE L*a*b* (1976): about 2 is the least an eye notices,
// 20 and more tells two colours apart at a glance.
double difference(const QColor &a, const QColor &b);

// The colour of most pixels inside area of the picture: the background a control is drawn on.
QColor commonest(const QImage &picture, const QRect &area);

// The contrast with the background that at least `pixels` pixels inside area reach: that of the
// control's ink, its letters or its marks, past a stray pixel of a smoothed edge.
double strongest(const QImage &picture, const QRect &area, const QColor &background, int pixels = 8);

} // namespace ColourContrast
