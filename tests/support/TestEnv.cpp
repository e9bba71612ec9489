#include "TestEnv.h"

#include "core/DataFolder.h"
#include "db/Database.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>

TestEnv::TestEnv()
{
    setApplicationIdentity();
    qputenv("KVR_DATA_DIR", m_dir.path().toUtf8());
    // No session bus, so no secret service: a test never reaches the user's keyring.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("XDG_RUNTIME_DIR", m_dir.path().toUtf8());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       m_dir.filePath(QStringLiteral("settings")));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       m_dir.filePath(QStringLiteral("settings")));
    clearSettings();
}

TestEnv::~TestEnv()
{
    clearSettings();
}

void TestEnv::openDatabase(Database &db) const
{
    db.open(databaseFilePath());
}

void TestEnv::clearSettings() const
{
    QSettings settings(QStringLiteral("Norvale"), QStringLiteral("KVR"));
    settings.clear();
    settings.sync();
}

QString sharedDataPath(const QString &relative)
{
    // The shared test data sits beside the checkout (the build names that folder);
    // KVR_SHARED_DATA_DIR names it for a checkout kept elsewhere.
    const QStringList folders = {qEnvironmentVariable("KVR_SHARED_DATA_DIR"),
                                 QStringLiteral(KVR_SHARED_DATA_DIR)};
    for (const QString &folder : folders) {
        if (!folder.isEmpty() && QFile::exists(QDir(folder).filePath(relative)))
            return QDir(folder).filePath(relative);
    }
    return QString();
}
