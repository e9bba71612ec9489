#pragma once

#include "core/DisplayFormat.h"

// Makes the display choice the process's (DisplayFormat::setCurrent) and shows it at once in every
// open window, as a new skin is: grids and charts repaint, and the amount and date boxes write
// what they hold again in the new digits and unit, so that an open editor still saves the same
// rials; then DisplayChoiceNotice tells the windows to write their own labels again.
void applyDisplayChoice(const DisplayFormat::Options &options);
