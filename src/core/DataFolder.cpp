/*
 * Resolves the data folder afresh on each call and builds file paths under it.
 */
#include "core/DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

QString dataFolder()
{
    QString folder = qEnvironmentVariable("KVR_DATA_DIR");
    // A variable set to empty text counts as unset.
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    return QDir(folder).absolutePath();
}

QString dataFilePath(const QString &fileName)
{
    return QDir(dataFolder()).filePath(fileName);
}

QString databaseFilePath()
{
    return dataFilePath(QStringLiteral("KVDB.db"));
}

// AppDataLocation is derived from these names, so this must run before dataFolder() falls back to
// it.
void setApplicationIdentity()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Norvale"));
    QCoreApplication::setApplicationName(QStringLiteral("KVR"));
}
