#pragma once

#include <QString>

class Database;

// The titles of a group and its ancestors, root first, joined with "/" ("A/B" for a group B
// under the top-level group A). A code missing from Groups ends the walk: the path built so far
// comes back (empty when the first code is missing).
QString groupPath(Database &db, const QString &groupCode);
