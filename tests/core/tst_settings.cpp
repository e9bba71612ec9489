/*
 * Checks the settings table and the store behind it, both against names and values spelled out
 * here by hand rather than taken from the table. One pair of slots compares the table row by row,
 * and another slot checks that a key's number is its place in the table. The rest go through the
 * store: each makes its own TestEnv first, so the settings file lies under the test's folder, and
 * then reads or writes through Settings and looks at the result. StoredNames is shared by the
 * order check and the write check, so a new key needs a line there and a row in entries_data().
 */
#include "TestEnv.h"
#include "core/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTest>

using namespace Qt::StringLiterals;

// The settings table against the names, kinds and defaults worked out by hand, and the store
// against a settings file written by hand in the format the earlier versions wrote.
class tst_Settings : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs the two by name: entries_data() runs first, then entries() once for each row
    // it made.
    void entries_data();
    void entries();
    void tableHasEveryKeyInOrder();
    void defaultsWhileNothingStored();
    void readsTheFileOfAnEarlierVersion();
    void writesUnderTheStoredNames();
    void removeForgetsOneValue();
};

using Key = Settings::Key;
using Type = Settings::Type;

namespace {
// The names every version has stored, in the order of Settings::Key.
const QStringList StoredNames = {
    u"DateCondition"_s,
    u"DefaultAccount"_s,
    u"CVSDelimeter"_s,
    u"Language"_s,
    u"PayeeColor"_s,
    u"ReceiveColor"_s,
    u"PayeeMoreValue"_s,
    u"PayeeMoreColor"_s,
    u"ReceiveMoreValue"_s,
    u"ReceiveMoreColor"_s,
    u"Theme"_s,
    u"RemindBackUp"_s,
    u"Hafez"_s,
    u"ReportTitle"_s,
    u"ErrorLog"_s,
    u"Backup Folder"_s,
    u"Excel Folder"_s,
    u"ChequesAccount"_s,
    u"Feed Host"_s,
    u"Feed User"_s,
    u"Feed Password"_s,
    u"Feed Plain Login"_s,
    u"DatabasePassword"_s,
    u"WebAddress"_s,
    u"SupportEmail"_s,
    u"PersianDigits"_s,
    u"Tomans"_s,
    u"OverviewShown"_s,
    u"OverviewPlace"_s,
};
} // namespace

// A QString() default means the key has none; it compares equal to an empty string, so a row
// doesn't tell a null default from an empty one.
void tst_Settings::entries_data()
{
    // The column types must be the ones entries() fetches, and the column names the ones it gives
    // to QFETCH.
    QTest::addColumn<Key>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<Type>("type");
    QTest::addColumn<QString>("defaultText");
    const auto row = [](const char *tag, Key key, const QString &name, Type type,
                        const QString &defaultText) {
        // The values go in by position, in the order of the addColumn calls above.
        QTest::newRow(tag) << key << name << type << defaultText;
    };
    row("date condition", Key::DateCondition, u"DateCondition"_s, Type::Integer, u"0"_s);
    row("default account", Key::DefaultAccount, u"DefaultAccount"_s, Type::Text, QString());
    // The name in the file isn't the name of the key, here and in rows such as "Hafez" and "Excel
    // Folder". The spelling must stay: under another name a value already stored would no longer
    // be found.
    row("delimiter", Key::CsvDelimiter, u"CVSDelimeter"_s, Type::Text, u","_s);
    row("language", Key::Language, u"Language"_s, Type::Integer, u"0"_s);
    row("payee colour", Key::PayeeColor, u"PayeeColor"_s, Type::Color, QString());
    row("receive colour", Key::ReceiveColor, u"ReceiveColor"_s, Type::Color, QString());
    row("payee threshold", Key::PayeeMoreValue, u"PayeeMoreValue"_s, Type::Amount, QString());
    row("payee threshold colour", Key::PayeeMoreColor, u"PayeeMoreColor"_s, Type::Color, QString());
    row("receive threshold", Key::ReceiveMoreValue, u"ReceiveMoreValue"_s, Type::Amount, QString());
    row("receive threshold colour", Key::ReceiveMoreColor, u"ReceiveMoreColor"_s, Type::Color, QString());
    // An integer without a default, unlike the date condition and the language: while nothing is
    // stored, value() gives empty text and not "0".
    row("skin", Key::Theme, u"Theme"_s, Type::Integer, QString());
    row("remind backup", Key::RemindBackup, u"RemindBackUp"_s, Type::Flag, u"0"_s);
    row("hide hafez", Key::HideHafez, u"Hafez"_s, Type::Flag, u"0"_s);
    row("report title", Key::ReportTitle, u"ReportTitle"_s, Type::Text, u"کنترل و مدیریت پول Kelvaro"_s);
    row("error log notice", Key::ErrorLogNoticeShown, u"ErrorLog"_s, Type::Flag, u"0"_s);
    row("backup folder", Key::BackupFolder, u"Backup Folder"_s, Type::Folder, QString());
    row("export folder", Key::LedgerExportFolder, u"Excel Folder"_s, Type::Folder, QString());
    row("cheques account", Key::ChequesAccount, u"ChequesAccount"_s, Type::Text, QString());
    row("feed host", Key::FeedHost, u"Feed Host"_s, Type::Text, QString());
    row("feed user", Key::FeedUser, u"Feed User"_s, Type::Text, QString());
    row("feed password", Key::FeedPassword, u"Feed Password"_s, Type::Secret, u"tangerines"_s);
    // No default here either; the store also keeps this flag per host, under the name with the
    // host added.
    row("feed plain login", Key::FeedPlainLogin, u"Feed Plain Login"_s, Type::Flag, QString());
    row("archive password", Key::databasePassword, u"DatabasePassword"_s, Type::Secret,
        u"copperfish@36927"_s);
    // KVR_PUBLIC_URL has to expand to a string literal, since QStringLiteral builds its text at
    // compile time.
    row("web address", Key::WebAddress, u"WebAddress"_s, Type::Text, QStringLiteral(KVR_PUBLIC_URL));
    row("support email", Key::SupportEmail, u"SupportEmail"_s, Type::Text, u"support@norvale.ir"_s);
    row("Persian digits", Key::PersianDigits, u"PersianDigits"_s, Type::Flag, u"1"_s);
    row("amounts in tomans", Key::Tomans, u"Tomans"_s, Type::Flag, u"0"_s);
    row("overview shown", Key::OverviewShown, u"OverviewShown"_s, Type::Flag, u"1"_s);
    row("overview place", Key::OverviewPlace, u"OverviewPlace"_s, Type::Text, QString());
}

void tst_Settings::entries()
{
    QFETCH(Key, key);
    QFETCH(QString, name);
    QFETCH(Type, type);
    QFETCH(QString, defaultText);
    const Settings::Entry &entry = Settings::entry(key);
    // Compared first: a wrong key here means the lookup hit another row, and the differences below
    // would only follow from that.
    QCOMPARE(entry.key, key);
    QCOMPARE(entry.name, name);
    QCOMPARE(entry.type, type);
    QCOMPARE(entry.defaultText, defaultText);
}

// A key missing from the table, or two in another order, would read another key's entry.
void tst_Settings::tableHasEveryKeyInOrder()
{
    QStringList names;
    for (qsizetype i = 0; i < Settings::table().size(); ++i) {
        // Holds only while the enum counts from 0 without gaps: DateCondition is 0, DefaultAccount
        // 1, CsvDelimiter 2.
        QCOMPARE(int(Settings::table().at(i).key), int(i));
        names << Settings::table().at(i).name;
    }
    // The loop ends with the table, so a table lacking its last key would pass it; the full list
    // of names catches that.
    QCOMPARE(names, StoredNames);
}

void tst_Settings::defaultsWhileNothingStored()
{
    TestEnv env;
    for (const Settings::Entry &entry : Settings::table()) {
        // stored() gives only what the file holds, value() falls back to the default; with an
        // empty store the two differ for each key that has one.
        QCOMPARE(Settings::stored(entry.key), QString());
        QCOMPARE(Settings::value(entry.key), entry.defaultText);
    }
    // An emptied value is no value: the default stands for it.
    Settings::setValue(Key::CsvDelimiter, QString());
    QCOMPARE(Settings::value(Key::CsvDelimiter), u","_s);
    Settings::setValue(Key::CsvDelimiter, u";"_s);
    QCOMPARE(Settings::value(Key::CsvDelimiter), u";"_s);
}

// The file as the earlier versions' QSettings wrote it: names with blanks are %-encoded, and a
// value with ";" (which starts a comment) is quoted.
void tst_Settings::readsTheFileOfAnEarlierVersion()
{
    TestEnv env;
    const QByteArray earlier = "[General]\n"
                               "Backup%20Folder=/home/user/backup\n"
                               "CVSDelimeter=\";\"\n"
                               "ChequesAccount=7\n"
                               "DateCondition=3\n"
                               "Excel%20Folder=/home/user/excel\n"
                               "Feed%20Host=ftp.example.com\n"
                               "Feed%20Password=lemons\n"
                               "Feed%20Plain%20Login%20ftp.example.com=1\n"
                               "Feed%20User=kvr\n"
                               "Hafez=1\n"
                               "PayeeColor=0000FF\n"
                               "Theme=2\n";
    QFile file(Settings::fileName());
    // Checked before the file is opened with Truncate, so that a path outside the test's folder
    // stops the test instead of wiping a real settings file.
    QVERIFY(file.fileName().startsWith(env.path()));
    // QFile creates a file but not the folders above it.
    QVERIFY(QDir().mkpath(QFileInfo(file).path()));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(earlier), qint64(earlier.size()));
    // Closing flushes the bytes, so the store, which opens the file by its path, finds all of
    // them.
    file.close();

    // Mostly stored() is asked, as a default can't stand in for a value that wasn't read. Where
    // value() is asked, the text in the file differs from the default: ";" against ",".
    QCOMPARE(Settings::stored(Key::BackupFolder), u"/home/user/backup"_s);
    QCOMPARE(Settings::value(Key::CsvDelimiter), u";"_s);
    QCOMPARE(Settings::stored(Key::ChequesAccount), u"7"_s);
    QCOMPARE(Settings::stored(Key::DateCondition), u"3"_s);
    QCOMPARE(Settings::stored(Key::LedgerExportFolder), u"/home/user/excel"_s);
    QCOMPARE(Settings::stored(Key::FeedHost), u"ftp.example.com"_s);
    QCOMPARE(Settings::value(Key::FeedPassword), u"lemons"_s);
    // The second argument is added to the name after a blank: "Feed Plain Login" with
    // "ftp.example.com" reads the line Feed%20Plain%20Login%20ftp.example.com.
    QCOMPARE(Settings::stored(Key::FeedPlainLogin, u"ftp.example.com"_s), u"1"_s);
    // A flag stored for one host says nothing about another.
    QCOMPARE(Settings::stored(Key::FeedPlainLogin, u"other.example.com"_s), QString());
    QCOMPARE(Settings::stored(Key::FeedUser), u"kvr"_s);
    QCOMPARE(Settings::stored(Key::HideHafez), u"1"_s);
    QCOMPARE(Settings::stored(Key::PayeeColor), u"0000FF"_s);
    QCOMPARE(Settings::stored(Key::Theme), u"2"_s);
    // The file has no line for this key, and that reads as empty, not as an error.
    QCOMPARE(Settings::stored(Key::DefaultAccount), QString());
}

void tst_Settings::writesUnderTheStoredNames()
{
    TestEnv env;
    // Every key gets a text of its own, so two keys sharing a name, or one written under
    // another's, would show below. Integers and flags take such text too: setValue() doesn't hold
    // a value to its type.
    for (const Settings::Entry &entry : Settings::table())
        Settings::setValue(entry.key, u"value of "_s + entry.name);
    Settings::setValue(Key::FeedPlainLogin, u"0"_s, u"ftp.example.com"_s);

    // A plain QSettings reads the file back, so the names are checked without the table's help.
    const QSettings file(Settings::fileName(), QSettings::IniFormat);
    for (const QString &name : StoredNames)
        QCOMPARE(file.value(name).toString(), u"value of "_s + name);
    QCOMPARE(file.value(u"Feed Plain Login ftp.example.com"_s).toString(), u"0"_s);
    // One more than the table's names, for the flag with the host: the plain flag and the host's
    // are two entries, and a stray name would raise the count.
    QCOMPARE(file.allKeys().size(), StoredNames.size() + 1);

    // QSettings decodes the names it reads, so only the raw bytes show whether a blank was written
    // as %20.
    QFile raw(Settings::fileName());
    QVERIFY(raw.open(QIODevice::ReadOnly));
    const QByteArray text = raw.readAll();
    // The line breaks on both sides pin the whole line: blanks are encoded in the name but stay as
    // they are in the value, without quotes.
    QVERIFY(text.contains("\nBackup%20Folder=value of Backup Folder\n"));
    QVERIFY(text.contains("\nFeed%20Plain%20Login%20ftp.example.com=0\n"));
    // A password was written: the file is the user's alone.
    QCOMPARE(QFile::permissions(Settings::fileName()) &
                 (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
             QFileDevice::Permissions());
}

void tst_Settings::removeForgetsOneValue()
{
    TestEnv env;
    Settings::setValue(Key::FeedPassword, u"lemons"_s);
    Settings::setValue(Key::FeedUser, u"kvr"_s);
    Settings::remove(Key::FeedPassword);
    QCOMPARE(Settings::stored(Key::FeedPassword), QString());
    // With the stored value gone the default shows again, so removing isn't the same as storing an
    // empty choice over it.
    QCOMPARE(Settings::value(Key::FeedPassword), u"tangerines"_s);
    // The neighbour written beside it must outlive the removal.
    QCOMPARE(Settings::stored(Key::FeedUser), u"kvr"_s);
}

// Runs without a GUI, so no display is needed. The moc include below belongs to it, as the
// Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(tst_Settings)
#include "tst_settings.moc"
