#pragma once

// A data folder, settings store and home folder of the bench's own, made before anything reads
// them: a bench never opens the user's data and never reads a setting the user (or a walk-through)
// left, such as a database password that would make a bench's own archive unreadable. Like the
// tests' environment, with the home folder moved as well, so that nothing the libraries keep
// there (caches, fonts, configuration) is read or written by a bench either.
//
//   int main(int argc, char **argv)
//   {
//       const BenchEnv env;               // first, before the application object
//       QCoreApplication app(argc, argv);
#include "core/DataFolder.h"

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

class BenchEnv
{
public:
    BenchEnv()
    {
        const QByteArray home = m_dir.filePath(QStringLiteral("home")).toUtf8();
        qputenv("HOME", home);
        qputenv("XDG_CONFIG_HOME", home + "/.config");
        qputenv("XDG_CACHE_HOME", home + "/.cache");
        qputenv("XDG_DATA_HOME", home + "/.local/share");
        qputenv("XDG_RUNTIME_DIR", m_dir.path().toUtf8());
        qputenv("KVR_DATA_DIR", m_dir.filePath(QStringLiteral("data")).toUtf8());
        // No session bus, so no desktop secret store holding the user's passwords.
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        setApplicationIdentity();
        const QString settings = m_dir.filePath(QStringLiteral("settings"));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings);
    }

    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};
