#pragma once

#include <QChar>
#include <QList>
#include <QPair>
#include <QString>

// The folding of a text for searches (core/SearchKey.h) as one table of characters, and its SQL
// form, so that the key the database stores for every title is the key the engine folds a
// typed pattern to.
namespace SearchKeySql {

// Every character the key changes, with what it becomes: the Arabic letter forms of ی and ک,
// Persian and Arabic-Indic digits, and the half-space (a space: who does not type the one types
// the other). Case is folded on top of these.
const QList<QPair<QChar, QChar>> &foldedCharacters();

// An SQL expression of `column` folded as searchKey() folds it. SQLite's lower() folds ASCII
// letters only, so a non-ASCII capital in a stored text is not found by its small letter.
QString foldedColumn(const QString &column);

// The same key, for a statement over many rows: a text without any of the letters the key changes
// skips their replaces, one without the digits skips theirs, and a text with neither (most titles)
// is only lowered, where foldedColumn() passes every text through all its replaces, about four
// times the time over a million titles.
QString foldedColumnOfMany(const QString &column);

} // namespace SearchKeySql
