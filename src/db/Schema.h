#pragma once

class Database;

// Brings the database up to the present schema: a new file gets every table and the default
// tags. Each step is numbered by PRAGMA user_version; steps are appended, never edited.
void applySchema(Database &db);

int currentSchemaVersion();
