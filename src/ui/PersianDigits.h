#pragma once

#include <QString>

// A user on a Persian keyboard types the Persian digits ۰-۹ (U+06F0-U+06F9), and some layouts
// give the Arabic-Indic digits ٠-٩ (U+0660-U+0669). Number and date fields store ASCII digits,
// so these become 0-9; every other character is kept.
QString ToAsciiDigits(const QString &text);
