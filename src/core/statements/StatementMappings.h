#pragma once

#include "core/statements/StatementColumns.h"

#include <QString>

#include <optional>

class Database;

// The columns the user chose for a statement layout, per account: a bank's files keep one
// header, so the header (its cells joined by tabs) names the layout and the next file with it
// needs no mapping. Kept in StatementMappings.
namespace StatementMappings {

// Throws DbError.
std::optional<StatementColumns> find(Database &db, const QString &accountId, const QString &layout);
void store(Database &db, const QString &accountId, const QString &layout, const StatementColumns &columns);

} // namespace StatementMappings
