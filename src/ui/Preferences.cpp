#include "ui/Preferences.h"

#include "core/Settings.h"
#include "ui/ColorText.h"

namespace {
QString read(const char *name)
{
    return readRegValue(SettingsKey, QString::fromLatin1(name));
}

QColor colorOr(const char *name, const QColor &fallback)
{
    const QString text = read(name).trimmed();
    if (text.isEmpty())
        return fallback;
    const QColor color = HexTextToColor(text);
    return color.isValid() ? color : fallback;
}

// Reads a decimal amount; a missing or unreadable value leaves the amount as it was and
// reports false so that its colour falls back.
bool readAmount(const char *name, double &amount)
{
    const QString text = read(name).trimmed();
    if (text.isEmpty())
        return false;
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok)
        return false;
    amount = value;
    return true;
}
} // namespace

void readPreferences(Preferences &p, const QColor &windowColor)
{
    const QString dateCondition = read("DateCondition").trimmed();
    if (!dateCondition.isEmpty())
        p.DateCondition = dateCondition.toInt();
    const QString defaultAccount = read("DefaultAccount");
    if (!defaultAccount.isEmpty())
        p.DefaultAccount = defaultAccount;
    p.PayeeColor = colorOr("PayeeColor", windowColor);
    p.ReceiveColor = colorOr("ReceiveColor", windowColor);
    p.PayeeMoreColor = readAmount("PayeeMoreValue", p.PayeeMoreValue) ? colorOr("PayeeMoreColor", windowColor)
                                                                      : windowColor;
    p.ReceiveMoreColor = readAmount("ReceiveMoreValue", p.ReceiveMoreValue)
                             ? colorOr("ReceiveMoreColor", windowColor)
                             : windowColor;
    const QString remind = read("RemindBackUp");
    if (!remind.isEmpty())
        p.RemindBackUp = remind == QLatin1String("1");
    p.HideHafez = read("Hafez") == QLatin1String("1");
    const QString title = read("ReportTitle");
    p.ReportTitle = title.isEmpty() ? QStringLiteral("كنترل و مديريت پول Kelvaro") : title;
}
