#pragma once

#include <QColor>
#include <QString>

// The preference values the windows use, read from the settings store.
struct Preferences
{
    int DateCondition = 0;
    QString DefaultAccount;
    QColor PayeeColor;
    QColor ReceiveColor;
    double PayeeMoreValue = 0;
    QColor PayeeMoreColor;
    double ReceiveMoreValue = 0;
    QColor ReceiveMoreColor;
    bool RemindBackUp = false;
    bool HideHafez = false;
    QString ReportTitle = QStringLiteral("كنترل و مديريت پول Kelvaro");
};

// Reads the values over `current` in the fixed order: a missing or empty value leaves the
// value unchanged, except colours, which fall back to windowColor.
void readPreferences(Preferences &current, const QColor &windowColor);
