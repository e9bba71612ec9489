/*
 * Fills a Preferences structure from the settings store and gathers a note for each value it
 * cannot interpret. readPreferences fetches plain texts through read() and passes numbers and
 * colours to a local Reader, whose methods share the notes list. The notes therefore come out in
 * the order in which the values are read.
 */
#include "ui/Preferences.h"

#include "core/Settings.h"
#include "ui/ColorText.h"

#include <QLocale>

namespace {
using Key = Settings::Key;

QString read(Key key)
{
    return Settings::stored(key);
}

// Collects the values that could not be read, so that the caller can log them.
class Reader
{
public:
    QStringList notes;

    // Both an empty and an unreadable text give the fallback, but only the unreadable one leaves a
    // note.
    QColor colorOr(Key name, const QColor &fallback)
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
    bool amount(Key name, double &value)
    {
        const QString text = read(name).trimmed();
        if (text.isEmpty())
            return false;
        // The C locale makes the result independent of the user's regional settings: "12.5" is
        // read as 12.5 everywhere. Zero is accepted, while "-3" is noted and refused.
        bool ok = false;
        const double number = QLocale::c().toDouble(text, &ok);
        if (!ok || number < 0) {
            note(name, text);
            return false;
        }
        value = number;
        return true;
    }

    // Negative numbers are accepted. A text such as "3.5", or a number too large for int, is noted
    // and leaves the value alone.
    void integer(Key name, int &value)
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
    void note(Key name, const QString &text)
    {
        // Both texts go into one arg() call, so a "%1" inside the stored text is not taken for a
        // placeholder.
        notes << QStringLiteral("Setting %1 = \"%2\" cannot be read; its default is used")
                     .arg(Settings::storedName(name), text);
    }
};
} // namespace

QStringList readPreferences(Preferences &p, const QColor &windowColor)
{
    Reader reader;
    reader.integer(Key::DateCondition, p.dateCondition);
    const QString defaultAccount = read(Key::DefaultAccount);
    if (!defaultAccount.isEmpty())
        p.defaultAccount = defaultAccount;
    p.payeeColor = reader.colorOr(Key::PayeeColor, windowColor);
    p.receiveColor = reader.colorOr(Key::ReceiveColor, windowColor);
    // The colour is read only when its amount is usable; otherwise windowColor applies and a bad
    // colour text goes unnoted.
    p.payeeMoreColor = reader.amount(Key::PayeeMoreValue, p.payeeMoreValue)
                           ? reader.colorOr(Key::PayeeMoreColor, windowColor)
                           : windowColor;
    p.receiveMoreColor = reader.amount(Key::ReceiveMoreValue, p.receiveMoreValue)
                             ? reader.colorOr(Key::ReceiveMoreColor, windowColor)
                             : windowColor;
    // Once a text is stored, only exactly "1" means true; an empty one keeps the value already in
    // p.
    const QString remind = read(Key::RemindBackup);
    if (!remind.isEmpty())
        p.remindBackup = remind == QLatin1String("1");
    p.hideHafez = read(Key::HideHafez) == QLatin1String("1");
    p.reportTitle = Settings::value(Key::ReportTitle);
    p.csvDelimiter = read(Key::CsvDelimiter);
    reader.integer(Key::Language, p.language);
    reader.integer(Key::Theme, p.theme);
    return reader.notes;
}
