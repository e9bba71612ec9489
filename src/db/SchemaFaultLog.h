#pragma once

#include <QStringList>

// Appends to the error log, with the caption empty, the faults a schema upgrade found in data
// written before a rule existed. The upgrade runs inside Database::open, below the error log
// (ErrorLogFile, which defines this function beside its own), so the database layer declares
// what it needs instead of reaching up for it.
void logSchemaFaults(const QStringList &messages);
