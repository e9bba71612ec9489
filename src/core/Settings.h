#pragma once

#include <QString>

// The settings store: string values of the current user, kept with QSettings under the
// organisation Norvale and application KVR. The key argument names the historical settings
// key that every caller passes; values live in one flat store whatever it says.
inline const QString SettingsKey = QStringLiteral("Software\\Norvale\\KVR\\");

// A value that was never written reads as empty text.
QString readRegValue(const QString &key, const QString &valueName);
void writeRegValue(const QString &key, const QString &valueName, const QString &value);
// For a secret kept in the store: also makes the settings file the user's alone, which one
// written by an older version may not be.
void writePrivateRegValue(const QString &key, const QString &valueName, const QString &value);
void removeRegValue(const QString &key, const QString &valueName);

// Settings with a default, for the values the program itself needs.
QString settingOr(const QString &valueName, const QString &defaultValue);

// The password of backup archives; a setting whose default is the historical built-in value.
QString DatabasePassword();
// The publisher's addresses shown by the about window and the error-log notice.
QString PublisherWebAddress();
QString SupportEmailAddress();
