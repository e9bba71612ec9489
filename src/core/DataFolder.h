#pragma once

#include <QString>

// The folder of the database, the error log and temporary files: KVR_DATA_DIR when it is set,
// else the user's application data folder. Created when missing.
QString dataFolder();

// Full path of a file in the data folder.
QString dataFilePath(const QString &fileName);

// The database file in the data folder.
QString databaseFilePath();

// Organisation and application names under which settings and data are kept.
void setApplicationIdentity();
