#pragma once

class Database;

// Brings restored data up to the present schema, inside the restore's own transaction:
// the five default tags when there are no tags, kind "0" for accounts without a kind, and the
// rial among the units (an archive from before units has none; its accounts then read as rials).
void postRestoreUpgrade(Database &db);

// The first step on its own: adds the five default tags when Tags is empty.
void addDefaultTags(Database &db);

// The rial, unit 0, unless it is there: the base every price is in, never edited or deleted.
void addRialUnit(Database &db);
