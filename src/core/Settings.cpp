/*
 * Maps each Key to a stored name, a type and a default, and reads or writes the text under that
 * name. The table drives everything: entry() finds a key's row by position, storedName() builds
 * the name from it, and stored(), setValue() and remove() go to QSettings with that name. value()
 * adds the default on top of stored(). No QSettings object is kept between calls, and values are
 * not checked against their type here.
 */
#include "core/Settings.h"

#include <QFile>
#include <QSettings>

namespace {
QSettings store()
{
    // QSettings cannot be copied; returning it straight from the constructor call builds it in the
    // caller's place.
    return QSettings(QStringLiteral("Norvale"), QStringLiteral("KVR"));
}
} // namespace

const QList<Settings::Entry> &Settings::table()
{
    using T = Type;
    // Rows must stand in the order of the Key enumerators, because entry() uses the enumerator's
    // number as the index: CsvDelimiter is 2 and so must be the third row. A key added in the
    // middle of the enum needs its row at the same place here, or every later key gets its
    // neighbour's name, type and default. The list is built once, on the first call, so references
    // to its rows stay valid.
    static const QList<Entry> entries = {
        {Key::DateCondition, QStringLiteral("DateCondition"), T::Integer, QStringLiteral("0")},
        {Key::DefaultAccount, QStringLiteral("DefaultAccount"), T::Text, {}},
        // The stored name keeps the spelling of the first version.
        {Key::CsvDelimiter, QStringLiteral("CVSDelimeter"), T::Text, QStringLiteral(",")},
        {Key::Language, QStringLiteral("Language"), T::Integer, QStringLiteral("0")},
        {Key::PayeeColor, QStringLiteral("PayeeColor"), T::Color, {}},
        {Key::ReceiveColor, QStringLiteral("ReceiveColor"), T::Color, {}},
        {Key::PayeeMoreValue, QStringLiteral("PayeeMoreValue"), T::Amount, {}},
        {Key::PayeeMoreColor, QStringLiteral("PayeeMoreColor"), T::Color, {}},
        {Key::ReceiveMoreValue, QStringLiteral("ReceiveMoreValue"), T::Amount, {}},
        {Key::ReceiveMoreColor, QStringLiteral("ReceiveMoreColor"), T::Color, {}},
        // The skin's place in the settings window's list; empty is the default skin.
        {Key::Theme, QStringLiteral("Theme"), T::Integer, {}},
        {Key::RemindBackup, QStringLiteral("RemindBackUp"), T::Flag, QStringLiteral("0")},
        {Key::HideHafez, QStringLiteral("Hafez"), T::Flag, QStringLiteral("0")},
        {Key::ReportTitle, QStringLiteral("ReportTitle"), T::Text,
         QStringLiteral("کنترل و مدیریت پول Kelvaro")},
        {Key::ErrorLogNoticeShown, QStringLiteral("ErrorLog"), T::Flag, QStringLiteral("0")},
        {Key::BackupFolder, QStringLiteral("Backup Folder"), T::Folder, {}},
        {Key::LedgerExportFolder, QStringLiteral("Excel Folder"), T::Folder, {}},
        {Key::ChequesAccount, QStringLiteral("ChequesAccount"), T::Text, {}},
        {Key::FeedHost, QStringLiteral("Feed Host"), T::Text, {}},
        {Key::FeedUser, QStringLiteral("Feed User"), T::Text, {}},
        {Key::FeedPassword, QStringLiteral("Feed Password"), T::Secret, QStringLiteral("tangerines")},
        // "1" allowed, "0" refused, missing never asked.
        {Key::FeedPlainLogin, QStringLiteral("Feed Plain Login"), T::Flag, {}},
        // The historical built-in password of backup archives.
        {Key::databasePassword, QStringLiteral("DatabasePassword"), T::Secret,
         QStringLiteral("copperfish@36927")},
        {Key::WebAddress, QStringLiteral("WebAddress"), T::Text, QStringLiteral(KVR_PUBLIC_URL)},
        {Key::SupportEmail, QStringLiteral("SupportEmail"), T::Text, QStringLiteral("support@norvale.ir")},
        {Key::PersianDigits, QStringLiteral("PersianDigits"), T::Flag, QStringLiteral("1")},
        {Key::Tomans, QStringLiteral("Tomans"), T::Flag, QStringLiteral("0")},
        {Key::OverviewShown, QStringLiteral("OverviewShown"), T::Flag, QStringLiteral("1")},
        // QMainWindow::saveState in base64; empty leaves the panel where it first opens.
        {Key::OverviewPlace, QStringLiteral("OverviewPlace"), T::Text, {}},
    };
    return entries;
}

const Settings::Entry &Settings::entry(Key key)
{
    return table().at(qsizetype(key));
}

QString Settings::storedName(Key key, const QString &qualifier)
{
    const QString &name = entry(key).name;
    // Tests for null, not empty: the omitted argument is null and leaves the name bare, while an
    // empty but non-null qualifier still adds the space. FeedPlainLogin with "alpha" gives "Feed
    // Plain Login alpha".
    return qualifier.isNull() ? name : name + u' ' + qualifier;
}

QString Settings::stored(Key key, const QString &qualifier)
{
    const QVariant value = store().value(storedName(key, qualifier));
    // A name that was never written gives an invalid QVariant, returned as a null text.
    return value.isValid() ? value.toString() : QString();
}

QString Settings::value(Key key, const QString &qualifier)
{
    const QString text = stored(key, qualifier);
    // Storing an empty text therefore brings the default back: an empty CsvDelimiter reads as ",".
    // Code that must tell "never set" from the default, as with FeedPlainLogin, can do so only
    // where the default is empty, or through stored().
    return text.isEmpty() ? entry(key).defaultText : text;
}

void Settings::setValue(Key key, const QString &text, const QString &qualifier)
{
    QSettings settings = store();
    settings.setValue(storedName(key, qualifier), text);
    // Writes the change out now, so that the settings file exists before its permissions are set
    // below.
    settings.sync();
    if (entry(key).type == Type::Secret)
        QFile::setPermissions(settings.fileName(), QFile::ReadOwner | QFile::WriteOwner);
}

void Settings::remove(Key key, const QString &qualifier)
{
    QSettings settings = store();
    // Removes just this one name: without a qualifier, values stored under qualified names stay.
    // Afterwards value() gives the default again.
    settings.remove(storedName(key, qualifier));
    settings.sync();
}

QString Settings::fileName()
{
    return store().fileName();
}
