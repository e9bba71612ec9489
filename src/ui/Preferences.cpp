/*
 * Fills a Preferences from the settings store, value by value, with fallbacks that depend on the
 * kind of value. One Reader serves the whole pass: its number and colour methods parse the stored
 * text and add a line to its notes when parsing fails, and those notes become the return value.
 * Plain texts and flags go through read() directly and can leave no note.
 */
#include "ui/Preferences.h"

#include "core/Settings.h"
#include "ui/ColorText.h"

#include <QLocale>

namespace {
QString read(const char *name)
{
    return readRegValue(SettingsKey, QString::fromLatin1(name));
}

// Collects the values that could not be read, so that the caller can log them.
class Reader
{
public:
    QStringList notes;

    // Missing text gives the fallback silently; text that HexTextToColor cannot turn into a valid
    // colour gives it too, but with a note.
    QColor colorOr(const char *name, const QColor &fallback)
    {
        const QString text = read(name).trimmed();
        if (text.isEmpty())
            return fallback;
        const QColor color = HexTextToColor(text);
        if (color.isValid())
            return color;
        note(name, text);
        return fallback;
    }

    // A decimal amount; a missing or unreadable value leaves the amount as it was and reports
    // false so that its colour falls back.
    bool amount(const char *name, double &value)
    {
        const QString text = read(name).trimmed();
        if (text.isEmpty())
            return false;
        bool ok = false;
        // The C locale keeps the decimal point a dot on every system, so "2500.5" reads the same
        // everywhere. Zero passes; "-5" is noted and rejected.
        const double number = QLocale::c().toDouble(text, &ok);
        if (!ok || number < 0) {
            note(name, text);
            return false;
        }
        value = number;
        return true;
    }

    // Accepts whole decimal numbers that fit an int: "7" stores 7, while "7.5" or "3000000000" is
    // noted and leaves the value alone.
    void integer(const char *name, int &value)
    {
        const QString text = read(name).trimmed();
        if (text.isEmpty())
            return;
        bool ok = false;
        const int number = text.toInt(&ok);
        if (ok)
            value = number;
        else
            note(name, text);
    }

private:
    void note(const char *name, const QString &text)
    {
        notes << QStringLiteral("Setting %1 = \"%2\" cannot be read; its default is used")
                     .arg(QString::fromLatin1(name), text);
    }
};
} // namespace

QStringList readPreferences(Preferences &p, const QColor &windowColor)
{
    Reader reader;
    reader.integer("DateCondition", p.dateCondition);
    const QString defaultAccount = read("DefaultAccount");
    if (!defaultAccount.isEmpty())
        p.defaultAccount = defaultAccount;
    p.payeeColor = reader.colorOr("PayeeColor", windowColor);
    p.receiveColor = reader.colorOr("ReceiveColor", windowColor);
    // The colour is looked up only when its amount was read, so without a usable amount a bad
    // colour text leaves no note.
    p.payeeMoreColor = reader.amount("PayeeMoreValue", p.payeeMoreValue)
                           ? reader.colorOr("PayeeMoreColor", windowColor)
                           : windowColor;
    p.receiveMoreColor = reader.amount("ReceiveMoreValue", p.receiveMoreValue)
                             ? reader.colorOr("ReceiveMoreColor", windowColor)
                             : windowColor;
    const QString remind = read("RemindBackUp");
    if (!remind.isEmpty())
        p.remindBackup = remind == QLatin1String("1");
    p.hideHafez = read("Hafez") == QLatin1String("1");
    const QString title = read("ReportTitle");
    p.reportTitle = title.isEmpty() ? QStringLiteral("كنترل و مديريت پول Kelvaro") : title;
    p.csvDelimiter = read("CVSDelimeter");
    reader.integer("Language", p.language);
    reader.integer("Theme", p.theme);
    return reader.notes;
}
