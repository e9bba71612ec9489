#pragma once

#include <QColor>

// Text in a colour of meaning (red for an extra expense, green for a right one) must stay
// readable on the window of every skin: the full red of a light skin is dark on a dark one.
// The colour keeps its hue and moves away from the background's lightness, in small steps, until
// its contrast ratio with the background reaches the 4.5 that text wants (or it is black or white).
QColor readableColor(const QColor &ink, const QColor &background);

// The contrast ratio of two colours from their relative luminance: 1 for the same colour, 21 for
// black on white.
double contrastRatio(const QColor &a, const QColor &b);
