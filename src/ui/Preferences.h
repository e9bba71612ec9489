#pragma once

#include "core/Settings.h"

#include <QColor>
#include <QString>
#include <QStringList>

// The preference values the windows use, read from the settings store.
struct Preferences
{
    int dateCondition = 0;
    QString defaultAccount;
    QColor payeeColor;
    QColor receiveColor;
    double payeeMoreValue = 0;
    QColor payeeMoreColor;
    double receiveMoreValue = 0;
    QColor receiveMoreColor;
    bool remindBackup = false;
    bool hideHafez = false;
    QString reportTitle = Settings::entry(Settings::Key::ReportTitle).defaultText;
    // The field delimiter for data exchange, as typed in the settings window.
    QString csvDelimiter;
    // The interface language: only 0, Persian, exists.
    int language = 0;
    // The skin's place in the settings window's list; -1 while none is stored (the default skin).
    int theme = -1;
};

// Reads the values over `current` in the fixed order: a missing or empty value leaves the
// value unchanged, except colours, which fall back to windowColor. A value that someone edited by
// hand into something that is not a number or not a colour is treated as missing; each such value
// gives one line of the returned list (name and stored text) for the notice log.
QStringList readPreferences(Preferences &current, const QColor &windowColor);
