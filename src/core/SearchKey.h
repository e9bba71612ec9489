#pragma once

#include <QString>

// The form of a text that searches compare. A Persian name may be typed on an Arabic or a
// Persian keyboard layout, which give different letters for the same sound (ي/ی, ك/ک) and
// different digits (۱۲, ١٢, 12); a user expects either to find the other, and a half-space
// typed as a space. Stored texts stay exactly as typed: only the key is folded. The characters
// folded are listed in db/SearchKeySql.h, which the keys the database stores follow too.
QString searchKey(const QString &text);

// True when `text` contains `pattern` as the user means it: letter forms, digits, half-space and
// case folded. An empty pattern matches everything. No character of the pattern is a wildcard.
bool searchKeyContains(const QString &text, const QString &pattern);
