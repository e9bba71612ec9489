#pragma once

#include <QString>

// The SQL form of searchKey() over a column, for finding a folded pattern in it with instr().
//
// Folding every stored text on every search would cost one replace() per folded character per
// row. Only the characters that fold INTO a character of the pattern can take part in a match,
// so only those replacements are written: a pattern without digits leaves the digits alone, one
// without ی does not fold ي. SQLite's lower() folds ASCII letters only; the pattern is folded by
// searchKey(), so a non-ASCII capital in a stored text is not found by its small letter.
namespace FoldedTextSql {

// An SQL expression of `column` folded as far as finding `foldedPattern` needs.
QString foldedColumn(const QString &column, const QString &foldedPattern);

} // namespace FoldedTextSql
