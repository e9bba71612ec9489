#pragma once

#include <QString>

// A poem saved from the poem window: proposed as "حافظ " + its number + ".txt" and written as
// UTF-8 with a byte-order mark, one line per hemistich. (The single-byte Persian code page has
// no Persian yeh "ی" and would lose it; the mark lets editors everywhere tell the encoding.)
namespace HafezPoemFile {

QString proposedName(int number);

// False with the reason in *error when the file cannot be written.
bool save(const QString &path, const QString &poem, QString *error);

} // namespace HafezPoemFile
