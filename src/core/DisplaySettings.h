#pragma once

#include "core/DisplayFormat.h"

// The display choices of the settings window in the settings store: "PersianDigits" (on until
// the user turns it off) and "Tomans" (off until turned on), each "1" or "0".
DisplayFormat::Options storedDisplayOptions();
void storeDisplayOptions(const DisplayFormat::Options &options);
