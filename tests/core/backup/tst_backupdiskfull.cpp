#include "TestEnv.h"
#include "core/backup/BackupArchive.h"
#include "core/backup/BackupWriter.h"
#include "core/backup/RestoreSnapshot.h"
#include "db/Database.h"
#include "db/DbError.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>

#include <sys/mount.h>

// Backups and snapshots on a disk that fills: the write fails with the cause, and nothing of it
// is left, neither a half-written archive nor a broken snapshot counted among those kept.
class TestBackupDiskFull : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void backupOnAFullDisk();
    void snapshotOnAFullDisk();
    void leftoverOfAKilledSnapshotIsNotKept();

private:
    // A 64 KiB file system at folder, unmounted in cleanup(); skips the test where mounting is
    // not permitted (only root may).
    bool mountSmallDisk(const QString &folder);

    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<Database> m_db;
    QString m_mounted;
};

void TestBackupDiskFull::init()
{
    m_env = std::make_unique<TestEnv>();
    m_db = std::make_unique<Database>();
    m_env->openDatabase(*m_db);
    // About 300 KB of text that compresses little: more than the small disk holds, zipped or not.
    QRandomGenerator random(1403);
    DbTransaction transaction(*m_db);
    for (int i = 1; i <= 1500; ++i) {
        QByteArray noise(100, Qt::Uninitialized);
        for (char &byte : noise)
            byte = char(random.bounded(256));
        m_db->exec(QStringLiteral("INSERT INTO Transactions (TransId, TransTitle, TransDate, TransAmount, "
                                  "AccIDPayer, TransType) VALUES (?, ?, '1403/02/03', 1, 1, '0')"),
                   {i, QString::fromLatin1(noise.toBase64())});
    }
    transaction.commit();
}

void TestBackupDiskFull::cleanup()
{
    m_db.reset();
    if (!m_mounted.isEmpty())
        ::umount2(QFile::encodeName(m_mounted).constData(), MNT_DETACH);
    m_mounted.clear();
    m_env.reset();
}

bool TestBackupDiskFull::mountSmallDisk(const QString &folder)
{
    if (!QDir().mkpath(folder))
        return false;
    if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=64k,mode=0700") != 0)
        return false;
    m_mounted = folder;
    return true;
}

void TestBackupDiskFull::backupOnAFullDisk()
{
    const QString folder = m_env->filePath(QStringLiteral("small"));
    if (!mountSmallDisk(folder))
        QSKIP("mounting a small file system is not permitted here");
    try {
        BackupWriter::create(*m_db, {folder, QStringLiteral("نسخه پشتیبان"), {}});
        QFAIL("the backup did not fail on a full disk");
    } catch (const DbError &error) {
        QCOMPARE(error.message(), BackupArchive::DiskFullMessage);
    }
    QVERIFY2(QDir(folder).isEmpty(), qPrintable(QDir(folder).entryList().join(u' ')));
}

void TestBackupDiskFull::snapshotOnAFullDisk()
{
    const QString folder = RestoreSnapshot::folder(*m_db);
    if (!mountSmallDisk(folder))
        QSKIP("mounting a small file system is not permitted here");
    try {
        RestoreSnapshot::take(*m_db);
        QFAIL("the snapshot did not fail on a full disk");
    } catch (const DbError &error) {
        QCOMPARE(error.message(),
                 RestoreSnapshot::DiskFullMessage.arg(QChar(0x2066) + folder + QChar(0x2069)));
        QCOMPARE(error.cause(), DbError::Cause::DiskFull);
    }
    QVERIFY2(QDir(folder).isEmpty(), qPrintable(QDir(folder).entryList().join(u' ')));
    QVERIFY(RestoreSnapshot::list(*m_db).isEmpty());
}

void TestBackupDiskFull::leftoverOfAKilledSnapshotIsNotKept()
{
    // What a restore killed while copying leaves: a partial copy under its temporary name.
    const QString folder = RestoreSnapshot::folder(*m_db);
    QVERIFY(QDir().mkpath(folder));
    const QString leftover = QDir(folder).filePath(QStringLiteral("KVDB-14030101-120000-01.db.part"));
    QFile file(leftover);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("SQLite format 3");
    file.close();
    QVERIFY(RestoreSnapshot::list(*m_db).isEmpty());

    const QString taken = RestoreSnapshot::take(*m_db);
    QCOMPARE(RestoreSnapshot::list(*m_db), QStringList{QFileInfo(taken).fileName()});
    QVERIFY(!QFile::exists(leftover));
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QFileInfo(taken).fileName()});
    Database copy(QStringLiteral("copy"));
    copy.open(taken);
    QSqlQuery rows = copy.exec(QStringLiteral("SELECT Count(*) FROM Transactions"));
    QVERIFY(rows.next());
    QCOMPARE(rows.value(0).toInt(), 1500);
}

QTEST_GUILESS_MAIN(TestBackupDiskFull)
#include "tst_backupdiskfull.moc"
