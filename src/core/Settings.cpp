#include "core/Settings.h"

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
