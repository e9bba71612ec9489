#pragma once

class Database;

// Brings restored data up to the present schema, inside the restore's own transaction:
// the five default tags when there are no tags, then kind "0" for accounts without a kind.
void postRestoreUpgrade(Database &db);

// The first step on its own: adds the five default tags when Tags is empty.
void addDefaultTags(Database &db);
