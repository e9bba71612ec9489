#pragma once

#include <QString>

// The Persian digits ۰-۹ (U+06F0-U+06F9) and the Arabic-Indic digits ٠-٩ (U+0660-U+0669) as
// 0-9, every other character kept: numbers, ids and dates typed on a Persian keyboard read as
// the ASCII digits they are stored in.
QString asciiDigits(const QString &text);
