#include "../core/backup/ArchiveHeader.h"
#include "../core/backup/BackupFixture.h"
#include "CliRun.h"
#include "TestEnv.h"
#include "core/DataFolder.h"
#include "core/InstanceLock.h"
#include "core/Settings.h"
#include "core/backup/BackupArchive.h"
#include "core/backup/BackupRestore.h"
#include "core/backup/BackupWriter.h"
#include "core/backup/RestoreSnapshot.h"
#include "db/Database.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

// What kelvaro-cli says while the window holds the data folder (CliDatabase::LockedMessage).
const QString LockedMessage =
    QStringLiteral("برنامه کنترل و مدیریت پول هم اکنون باز است؛ برای تغییر اطلاعات ابتدا آن را ببندید.");

// The backup and restore commands of the built kelvaro-cli, run on a data folder as a script
// would, and a restore killed half-way.
class TestCliBackup : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void backupThenRestore();
    void restoreAsksWithoutYes_data();
    void restoreAsksWithoutYes();
    void badArchiveChangesNothing();
    void misstatedSizeWithinLittleMemory();
    void refusedWhileTheWindowIsOpen();
    void killedRestoreLeavesTheOldData();

private:
    using Run = CliRun::Result;
    Run runCli(const QStringList &arguments, const QByteArray &input = {}) const;
    QStringList dumpFile() const;

    std::unique_ptr<TestEnv> m_env;
};

void TestCliBackup::init()
{
    m_env = std::make_unique<TestEnv>();
    Database db;
    m_env->openDatabase(db);
    BackupFixture::fillEveryTable(db, 4);
}

void TestCliBackup::cleanup()
{
    m_env.reset();
}

TestCliBackup::Run TestCliBackup::runCli(const QStringList &arguments, const QByteArray &input) const
{
    return CliRun::run(arguments, CliRun::environmentOf(*m_env), input);
}

QStringList TestCliBackup::dumpFile() const
{
    Database db(QStringLiteral("dump"));
    db.open(databaseFilePath());
    return BackupFixture::dump(db);
}

void TestCliBackup::backupThenRestore()
{
    const QString folder = m_env->filePath(QStringLiteral("پشتیبان"));
    QDir().mkpath(folder);
    const Run backup =
        runCli({QStringLiteral("backup"), folder, QStringLiteral("--description"), QStringLiteral("شرح")});
    QCOMPARE(backup.exitCode, 0);
    const QString archive = backup.out.trimmed();
    QVERIFY(archive.startsWith(folder + QStringLiteral("/B")));
    QVERIFY(archive.endsWith(QStringLiteral(".brf.zip")));
    QVERIFY(QFile::exists(archive));
    QCOMPARE(BackupArchive::readFirstEntry(archive, {DatabasePassword()}).comment, QStringLiteral("شرح"));

    const QStringList before = dumpFile();
    {
        Database db(QStringLiteral("change"));
        db.open(databaseFilePath());
        db.exec(QStringLiteral("DELETE FROM Checks"));
        db.exec(QStringLiteral("UPDATE Payees SET AccType = '2'"));
    }
    QVERIFY(dumpFile() != before);
    const Run restore = runCli({QStringLiteral("restore"), archive, QStringLiteral("--yes")});
    QCOMPARE(restore.exitCode, 0);
    const QStringList lines = restore.out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0), BackupRestore::SuccessMessage);
    QVERIFY(QFile::exists(lines.at(1)));
    QVERIFY(lines.at(1).startsWith(m_env->filePath(QStringLiteral("Snapshots/KVDB-"))));
    // The fixture's account without a kind comes back with kind "0" (the post-restore upgrade).
    QStringList expected = before;
    for (QString &line : expected) {
        if (line.startsWith(QStringLiteral("Payees|")) && line.endsWith(QStringLiteral("|NULL")))
            line = line.chopped(4) + QStringLiteral("text:0");
    }
    QCOMPARE(dumpFile(), expected);
}

void TestCliBackup::restoreAsksWithoutYes_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("restored");
    QTest::newRow("yes") << QByteArray("y\n") << 0 << true;
    QTest::newRow("Persian yes") << QStringLiteral("بله\n").toUtf8() << 0 << true;
    QTest::newRow("no") << QByteArray("n\n") << 1 << false;
    QTest::newRow("nothing") << QByteArray() << 1 << false;
}

void TestCliBackup::restoreAsksWithoutYes()
{
    QFETCH(QByteArray, answer);
    QFETCH(int, exitCode);
    QFETCH(bool, restored);
    const QString folder = m_env->filePath(QStringLiteral("b"));
    QDir().mkpath(folder);
    const QString archive = runCli({QStringLiteral("backup"), folder}).out.trimmed();
    {
        Database db(QStringLiteral("change"));
        db.open(databaseFilePath());
        db.exec(QStringLiteral("DELETE FROM Loans"));
    }
    const QStringList changed = dumpFile();
    const Run restore = runCli({QStringLiteral("restore"), archive}, answer);
    QCOMPARE(restore.exitCode, exitCode);
    QVERIFY(restore.err.contains(BackupRestore::ConfirmMessage));
    QCOMPARE(dumpFile() != changed, restored);
}

void TestCliBackup::badArchiveChangesNothing()
{
    const QString source = m_env->filePath(QStringLiteral("x.brf"));
    QFile file(source);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("INSERT INTO Payees (PayeeID, Name) values (1, 'a');\r\nDROP TABLE Transactions;\r\n");
    file.close();
    const QString archive = m_env->filePath(QStringLiteral("bad.zip"));
    BackupArchive::write(archive, QStringLiteral("x.brf"), source, DatabasePassword(),
                         BackupArchive::Encryption::Traditional, {});
    const QStringList before = dumpFile();
    const Run restore = runCli({QStringLiteral("restore"), archive, QStringLiteral("--yes")});
    QCOMPARE(restore.exitCode, 2);
    QVERIFY2(restore.err.contains(BackupRestore::RefusedMessage), qPrintable(restore.err));
    QVERIFY(restore.err.contains(QStringLiteral("دستور شماره 2 پذیرفته نشد: «DROP» به جای INSERT")));
    QCOMPARE(dumpFile(), before);
    QVERIFY(!QDir(m_env->filePath(QStringLiteral("Snapshots"))).exists());

    // An archive of someone else's password names the cause and asks for --password.
    const QString foreign = m_env->filePath(QStringLiteral("foreign.zip"));
    BackupArchive::write(foreign, QStringLiteral("x.brf"), source, QStringLiteral("other"),
                         BackupArchive::Encryption::Aes256, {});
    const Run locked = runCli({QStringLiteral("restore"), foreign, QStringLiteral("--yes")});
    QCOMPARE(locked.exitCode, 2);
    QVERIFY(locked.err.contains(BackupArchive::statusMessage(BackupArchive::Entry::Status::WrongPassword)));
    QVERIFY(locked.err.contains(QStringLiteral("--password")));
    QCOMPARE(dumpFile(), before);
}

void TestCliBackup::misstatedSizeWithinLittleMemory()
{
#if defined(__SANITIZE_ADDRESS__) || defined(KVR_SANITIZED)
    QSKIP("AddressSanitizer reserves more address space than the limit allows");
#endif
    const QString folder = m_env->filePath(QStringLiteral("b"));
    QDir().mkpath(folder);
    const QString archive = runCli({QStringLiteral("backup"), folder}).out.trimmed();
    QVERIFY(QFile::exists(archive));
    // About 4 GiB claimed for a few kilobytes, opened by a program allowed 1 GiB of address space:
    // believing the claim ends in an allocation failure instead of a refusal.
    QVERIFY(ArchiveHeader::claimSize(archive, 0xFFFFFFFE));
    {
        Database db(QStringLiteral("change"));
        db.open(databaseFilePath());
        db.exec(QStringLiteral("DELETE FROM Loans"));
    }
    const QStringList before = dumpFile();
    QProcess restore;
    restore.setProcessEnvironment(CliRun::environmentOf(*m_env));
    restore.start(QStringLiteral("/bin/sh"),
                  {QStringLiteral("-c"), QStringLiteral("ulimit -v 1048576 && exec \"$0\" \"$@\""),
                   QStringLiteral(KVR_CLI_PATH), QStringLiteral("restore"), archive,
                   QStringLiteral("--yes")});
    QVERIFY(restore.waitForFinished(60000));
    QCOMPARE(restore.exitStatus(), QProcess::NormalExit);
    const QString err = QString::fromUtf8(restore.readAllStandardError());
    QCOMPARE(restore.exitCode(), 2);
    QCOMPARE(err, BackupRestore::RefusedMessage + u'\n' +
                      BackupArchive::statusMessage(BackupArchive::Entry::Status::Corrupt) + u'\n');
    QCOMPARE(dumpFile(), before);
    QVERIFY(!QDir(m_env->filePath(QStringLiteral("Snapshots"))).exists());
}

void TestCliBackup::refusedWhileTheWindowIsOpen()
{
    InstanceLock window(dataFolder());
    QCOMPARE(window.acquire(), InstanceLock::Result::Acquired);
    const QString folder = m_env->filePath(QStringLiteral("b"));
    QDir().mkpath(folder);
    const Run backup = runCli({QStringLiteral("backup"), folder});
    QCOMPARE(backup.exitCode, 2);
    QVERIFY(backup.err.contains(LockedMessage));
    QVERIFY(QDir(folder).isEmpty());
    const Run restore = runCli(
        {QStringLiteral("restore"), m_env->filePath(QStringLiteral("any.zip")), QStringLiteral("--yes")});
    QCOMPARE(restore.exitCode, 2);
    QVERIFY(restore.err.contains(LockedMessage));
}

void TestCliBackup::killedRestoreLeavesTheOldData()
{
    // A few thousand rows to replay.
    {
        Database db(QStringLiteral("fill"));
        db.open(databaseFilePath());
        DbTransaction transaction(db);
        for (int i = 1; i <= 4000; ++i) {
            db.exec(QStringLiteral("INSERT INTO Transactions (TransId, TransTitle, TransDate, TransAmount, "
                                   "AccIDPayer, TransType) VALUES (?, ?, '1403/02/03', ?, 1, '0')"),
                    {10000 + i, QStringLiteral("ردیف %1").arg(i), i * 1000});
        }
        transaction.commit();
    }
    const QString folder = m_env->filePath(QStringLiteral("b"));
    QDir().mkpath(folder);
    const QString archive = runCli({QStringLiteral("backup"), folder}).out.trimmed();
    QVERIFY(QFile::exists(archive));
    {
        Database db(QStringLiteral("change"));
        db.open(databaseFilePath());
        db.exec(QStringLiteral("DELETE FROM Transactions WHERE TransId > 12000"));
    }
    const QStringList before = dumpFile();

    // A reader in a process of its own holds the file, so the restore can empty the tables and
    // replay (the journal appears) but cannot commit: it is killed while its transaction is open.
    const QString journal = databaseFilePath() + QStringLiteral("-journal");
    QProcess reader;
    reader.start(QStringLiteral("sqlite3"), {databaseFilePath()});
    QVERIFY2(reader.waitForStarted(), "sqlite3 is not installed");
    reader.write("BEGIN;\nSELECT 'reading', Count(*) FROM Transactions;\n");
    QByteArray readerOut;
    QTRY_VERIFY_WITH_TIMEOUT((readerOut += reader.readAllStandardOutput()).startsWith("reading|"), 30000);

    // A writer that goes to commit takes the pending lock, then waits for the reader to leave:
    // from then on the file refuses a new reader. A probe that does not wait for locks sees it at
    // once. (Only another process sees it: SQLite lets a second connection of the reader's own
    // process share the lock that process already holds.)
    QSqlDatabase probe = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("probe"));
    probe.setDatabaseName(databaseFilePath());
    probe.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
    QVERIFY(probe.open());
    const auto newReaderRefused = [&probe] {
        QSqlQuery query(probe);
        return !query.exec(QStringLiteral("SELECT Count(*) FROM sqlite_master"));
    };
    QVERIFY(!newReaderRefused());

    QProcess restore;
    restore.setProcessEnvironment(CliRun::environmentOf(*m_env));
    restore.start(QStringLiteral(KVR_CLI_PATH),
                  {QStringLiteral("restore"), archive, QStringLiteral("--yes")});
    QVERIFY(restore.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(newReaderRefused() || restore.state() != QProcess::Running, 30000);
    QVERIFY2(restore.state() == QProcess::Running, restore.readAllStandardError().constData());
    QVERIFY(QFileInfo(journal).size() > 0);
    restore.kill(); // SIGKILL
    QVERIFY(restore.waitForFinished(10000));
    QCOMPARE(restore.exitStatus(), QProcess::CrashExit);

    probe.close();
    probe = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("probe"));
    reader.write("COMMIT;\n");
    reader.closeWriteChannel();
    QVERIFY(reader.waitForFinished(10000));
    QCOMPARE(reader.exitCode(), 0);

    QVERIFY(QFile::exists(journal)); // a hot journal: the next opener rolls it back
    {
        Database db(QStringLiteral("check"));
        db.open(databaseFilePath());
        QSqlQuery integrity = db.exec(QStringLiteral("PRAGMA integrity_check"));
        QVERIFY(integrity.next());
        QCOMPARE(integrity.value(0).toString(), QStringLiteral("ok"));
    }
    QCOMPARE(dumpFile(), before);
}

QTEST_GUILESS_MAIN(TestCliBackup)
#include "tst_cli_backup.moc"
