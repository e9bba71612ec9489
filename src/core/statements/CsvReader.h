#pragma once

#include "core/statements/StatementTable.h"

#include <QChar>
#include <QString>

// Comma-, semicolon-, tab- or bar-separated text as banks export it: a field in double quotes
// may hold the separator, line breaks and doubled quotes.
namespace CsvReader {

// No bank writes a row this long; a longer one is a file of another kind (or made to exhaust
// memory), refused before it is split into cells.
inline constexpr qsizetype MaxRecordChars = 64 * 1024;

// The separator of the first lines: of , ; tab |, the one that splits the most of the first 30
// lines into the same number of fields (more than one), the most fields breaking a tie.
QChar detectSeparator(const QString &text);

// Every record; a record of only empty fields is left out. Throws StatementRefused for a
// record longer than MaxRecordChars.
StatementTable read(const QString &text, QChar separator);

} // namespace CsvReader
