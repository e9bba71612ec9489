#pragma once

#include <QList>
#include <QString>

// The settings of the current user, kept with QSettings under the organisation Norvale and the
// application KVR, in one flat store of texts. Every setting the program keeps has a key here,
// with the name it is stored under, the kind of text it holds and the text that stands for it
// while nothing is stored; nothing else reads or writes the store. The stored names are those
// of every earlier version, so that an existing settings file reads the same.
class Settings
{
public:
    enum class Key
    {
        DateCondition,
        DefaultAccount,
        CsvDelimiter,
        Language,
        PayeeColor,
        ReceiveColor,
        PayeeMoreValue,
        PayeeMoreColor,
        ReceiveMoreValue,
        ReceiveMoreColor,
        Theme,
        RemindBackup,
        HideHafez,
        ReportTitle,
        ErrorLogNoticeShown,
        BackupFolder,
        LedgerExportFolder,
        ChequesAccount,
        FeedHost,
        FeedUser,
        FeedPassword,
        // One value per server: stored under the name, a space and the server's name.
        FeedPlainLogin,
        databasePassword,
        WebAddress,
        SupportEmail,
        PersianDigits,
        Tomans,
        // The overview panel beside the ledger: shown or not, and where (the main window's saved
        // layout of its docks).
        OverviewShown,
        OverviewPlace,
    };

    // What the stored text is, for the readers that parse it.
    enum class Type
    {
        Text,
        // A whole number in Latin digits.
        Integer,
        // Whole rials in Latin digits.
        Amount,
        // Six hex digits, blue green red (ColorText); empty means the window's colour.
        Color,
        // "1" on, anything else off.
        Flag,
        // An absolute folder path.
        Folder,
        // A password: writing it also makes the settings file the user's alone.
        Secret,
    };

    struct Entry
    {
        Key key;
        QString name;
        Type type;
        QString defaultText;
    };

    // Every key once, in the order of Key.
    static const QList<Entry> &table();
    static const Entry &entry(Key key);

    // The stored text; empty when nothing was ever written.
    static QString stored(Key key, const QString &qualifier = {});
    // The stored text, or the key's default while nothing (or an empty text) is stored.
    static QString value(Key key, const QString &qualifier = {});
    // A Secret key's value also makes the settings file readable by the user only, which one
    // written by an older version may not be.
    static void setValue(Key key, const QString &text, const QString &qualifier = {});
    static void remove(Key key, const QString &qualifier = {});

    // The file the store is kept in.
    static QString fileName();

    // The name a value is stored under; a qualifier (a server's name) follows after a space.
    static QString storedName(Key key, const QString &qualifier = {});
};
