#include "TestEnv.h"
#include "core/DataFolder.h"
#include "core/security/PrivateDataFolder.h"
#include "db/Database.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

// The data folder is the user's alone from the first start: the folder 0700, the database and
// every other file the program writes 0600, and files an older version left open are closed.
class TestPrivateDataFolder : public QObject
{
    Q_OBJECT

private slots:
    void freshFolderAndItsFilesArePrivate();
    void filesLeftOpenAreClosed();

private:
    static int modeOf(const QString &path);
};

int TestPrivateDataFolder::modeOf(const QString &path)
{
    struct stat info
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return int(info.st_mode & 07777);
}

void TestPrivateDataFolder::freshFolderAndItsFilesArePrivate()
{
    // umask is the process's: an open one first, as a desktop session usually sets.
    ::umask(022);
    TestEnv env;
    const QString folder = env.filePath(u"fresh/KVR"_s);
    qputenv("KVR_DATA_DIR", folder.toUtf8());
    QVERIFY(!QDir(folder).exists());

    keepDataFolderPrivate();
    QCOMPARE(modeOf(folder), 0700);

    Database db;
    db.open(databaseFilePath());
    db.exec(u"Insert Into Tags (TagId, TagTitle) Values (900, 'x')"_s);
    db.close();
    QFile log(dataFilePath(u"ErrorLog.log"_s));
    QVERIFY(log.open(QIODevice::WriteOnly | QIODevice::Append));
    log.write("line\r\n");
    log.close();

    QCOMPARE(modeOf(databaseFilePath()), 0600);
    QCOMPARE(modeOf(dataFilePath(u"ErrorLog.log"_s)), 0600);
    // A folder made later inside it (the backups' work folder) is the user's alone too.
    QVERIFY(QDir(folder).mkpath(u"work"_s));
    QCOMPARE(modeOf(dataFilePath(u"work"_s)), 0700);
}

void TestPrivateDataFolder::filesLeftOpenAreClosed()
{
    ::umask(022);
    TestEnv env;
    const QString folder = env.filePath(u"old"_s);
    QVERIFY(QDir().mkpath(folder));
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    qputenv("KVR_DATA_DIR", folder.toUtf8());
    QFile old(dataFilePath(u"KVDB.db"_s));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.close();
    ::chmod(QFile::encodeName(old.fileName()).constData(), 0644);

    keepDataFolderPrivate();
    QCOMPARE(modeOf(folder), 0700);
    QCOMPARE(modeOf(old.fileName()), 0600);
}

QTEST_GUILESS_MAIN(TestPrivateDataFolder)
#include "tst_privatedatafolder.moc"
