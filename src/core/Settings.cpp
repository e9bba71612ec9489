#include "core/Settings.h"

#include <QFile>
#include <QSettings>

namespace {
QSettings store()
{
    return QSettings(QStringLiteral("Norvale"), QStringLiteral("KVR"));
}
} // namespace

QString readRegValue(const QString &, const QString &valueName)
{
    const QVariant value = store().value(valueName);
    return value.isValid() ? value.toString() : QString();
}

void writeRegValue(const QString &, const QString &valueName, const QString &value)
{
    QSettings settings = store();
    settings.setValue(valueName, value);
    settings.sync();
}

void writePrivateRegValue(const QString &key, const QString &valueName, const QString &value)
{
    writeRegValue(key, valueName, value);
    QFile::setPermissions(store().fileName(), QFile::ReadOwner | QFile::WriteOwner);
}

void removeRegValue(const QString &, const QString &valueName)
{
    QSettings settings = store();
    settings.remove(valueName);
    settings.sync();
}

QString settingOr(const QString &valueName, const QString &defaultValue)
{
    const QString value = readRegValue(SettingsKey, valueName);
    return value.isEmpty() ? defaultValue : value;
}

QString DatabasePassword()
{
    return settingOr(QStringLiteral("DatabasePassword"), QStringLiteral("copperfish@36927"));
}

QString PublisherWebAddress()
{
    return settingOr(QStringLiteral("WebAddress"), QStringLiteral(KVR_PUBLIC_URL));
}

QString SupportEmailAddress()
{
    return settingOr(QStringLiteral("SupportEmail"), QStringLiteral("support@norvale.ir"));
}
