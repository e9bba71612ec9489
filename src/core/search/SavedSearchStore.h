#pragma once

#include "core/search/SavedSearch.h"

#include <QList>

class Database;

// The searches kept by name (table SavedSearches). The criteria are stored as one JSON text, so
// that a criterion added later needs no new column and an older row still reads: what a row
// does not say is left out of the search.
namespace SavedSearchStore {

inline const QString EmptyNameMessage = QStringLiteral("نام جستجو را وارد کنید.");
inline constexpr int NameMaxLength = 60;

// Every saved search, in Persian name order.
QList<SavedSearch> list(Database &db);
// Keeps the criteria under the name (trimmed); a search of that name already kept is replaced.
// Returns the id of the row. Throws WriteRefused for an empty or too long name, DbError when a
// statement fails.
QString save(Database &db, const QString &name, const TransactionSearchCriteria &criteria);
// Deleting a search that is no longer there does nothing. Throws DbError.
void remove(Database &db, const QString &id);

// The criteria as the table holds them, and back. A text that is no JSON object reads as a
// search without criteria; a value of the wrong kind is left out.
QString criteriaText(const TransactionSearchCriteria &criteria);
TransactionSearchCriteria criteriaFromText(const QString &text);

} // namespace SavedSearchStore
