/*
 * Runs the backup and restore commands of the command-line program in processes of their own and
 * judges them by exit code, by what they print and by the rows left in the database. Before each
 * test a fresh data folder is made and its tables are filled; helpers then run the program on that
 * folder, pack hand-written statements into an archive, or dump the database as text lines. Most
 * tests follow one path: make an archive, change the data, dump it, restore, and compare dumps.
 * The tests that kill or delay a restore need a fixed order, because a separate sqlite3 process
 * must hold its read lock before the restore starts and let go of it only after the checks on the
 * waiting writer.
 */
#include "../core/backup/ArchiveHeader.h"
#include "../core/backup/BackupFixture.h"
#include "CliRun.h"
#include "TestEnv.h"
#include "core/DataFolder.h"
#include "core/InstanceLock.h"
#include "core/Settings.h"
#include "core/backup/BackupArchive.h"
#include "core/backup/BackupLeftovers.h"
#include "core/backup/BackupRestore.h"
#include "core/backup/BackupWriter.h"
#include "core/backup/RestoreSnapshot.h"
#include "db/Database.h"

#include "cli/CliDatabase.h"

#include <QDir>
#include <QDirIterator>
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
    // Qt Test calls this before each test function and before each row of a data-driven one, so no
    // test sees the data another has changed.
    void init();
    void cleanup();

    void backupThenRestore();
    void restoreAsksWithoutYes_data();
    void restoreAsksWithoutYes();
    void badArchiveChangesNothing();
    void refusedRowsAreNamedOnStderr_data();
    void refusedRowsAreNamedOnStderr();
    void startupPasswordStaysUnlessAsked();
    void misstatedSizeWithinLittleMemory();
    void refusedWhileTheWindowIsOpen();
    void killedRestoreLeavesTheOldData();
    void passwordFromAFileOrStandardInput();
    void killedBackupLeavesNoPlainText();
    void sevenZipAesArchiveRestores();
    void readerWaitsForARestore();

private:
    // Rows enough for a backup or a restore to take a while.
    void addTransactions(int count);
    // A sqlite3 process of its own holding a read transaction on the database, so that a writer
    // going to commit waits for it; release() lets it go.
    struct HeldReader;
    using Run = CliRun::Result;
    // Returns exit code -1 with empty texts when the program fails to start, crashes or runs over
    // its time, so a check of the exit code also catches those cases.
    Run runCli(const QStringList &arguments, const QByteArray &input = {}) const;
    // The database as comparable text lines. Equal dumps before and after a command are how these
    // tests show that it changed nothing.
    QStringList dumpFile() const;
    // Packs statements as the only content a test needs in a restorable archive, locked with the
    // configured database password. It gives an empty path when the statement file cannot be
    // written.
    QString archiveOf(const QByteArray &statements, const QString &name = QStringLiteral("x.brf")) const;

    // Owns the data folder of the running test. It is set in init() and dropped in cleanup(), so
    // the helpers may use it only between the two.
    std::unique_ptr<TestEnv> m_env;
};

// The environment comes first because the database is opened through it. The connection is a
// local, so it goes out of scope before the test body starts the program on the same file.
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

// Used where a restore must be kept waiting at its commit for as long as the test needs. The lock
// has to belong to another process, since connections inside one process share the locks that
// SQLite holds on the file.
struct TestCliBackup::HeldReader
{
    QProcess process;

    // Returns true only once the reader has printed its row, which proves that it holds its lock.
    // False means that sqlite3 did not start or that no answer came in time.
    bool start()
    {
        process.start(QStringLiteral("sqlite3"), {databaseFilePath()});
        if (!process.waitForStarted())
            return false;
        // BEGIN alone takes no lock in SQLite; the SELECT does, and the open transaction then
        // keeps it. The word 'reading' makes the output start with "reading|", whatever the count
        // after it.
        process.write("BEGIN;\nSELECT 'reading', Count(*) FROM Transactions;\n");
        QByteArray out;
        // Up to 300 waits of 100 ms, about 30 seconds in all. The output is gathered across the
        // waits because the line may arrive in pieces.
        for (int i = 0; i < 300 && !out.startsWith("reading|"); ++i) {
            process.waitForReadyRead(100);
            out += process.readAllStandardOutput();
        }
        return out.startsWith("reading|");
    }
    // Committing gives up the read lock, and closing the input then ends the sqlite3 shell. True
    // needs both an end within ten seconds and exit code 0, so an SQL error in the session may
    // show here too.
    bool release()
    {
        process.write("COMMIT;\n");
        process.closeWriteChannel();
        return process.waitForFinished(10000) && process.exitCode() == 0;
    }
};

// True once a connection that does not wait for locks is refused a read: a writer holds the
// pending lock on its way to commit.
static bool newReaderRefused()
{
    // The inner block destroys the query and the connection object before removeDatabase() is
    // called, which Qt requires: a connection still referenced there is reported as in use.
    const QString name = QStringLiteral("refusedProbe");
    bool refused = false;
    {
        QSqlDatabase probe = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        probe.setDatabaseName(databaseFilePath());
        // With a zero timeout SQLite answers a busy file at once. Qt's default would wait for some
        // seconds, and the probe would then slow down each turn of the polling loop that calls it.
        probe.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        if (probe.open()) {
            QSqlQuery query(probe);
            // Reading sqlite_master touches the file and so needs a shared lock, which opening
            // alone does not ask for. Any failed read counts as refused, while a probe that cannot
            // be opened counts as not refused.
            refused = !query.exec(QStringLiteral("SELECT Count(*) FROM sqlite_master"));
        }
        probe.close();
    }
    QSqlDatabase::removeDatabase(name);
    return refused;
}

// Ids start at 10001, and the amount is 1000 times the row number, so 150000 rows end at id 160000
// and amount 150000000, which still fits an int. The title text is what
// killedBackupLeavesNoPlainText() later searches for.
void TestCliBackup::addTransactions(int count)
{
    Database db(QStringLiteral("fill"));
    db.open(databaseFilePath());
    // One transaction around the loop; without it SQLite would commit, and wait for the disk, once
    // for each row.
    DbTransaction transaction(db);
    for (int i = 1; i <= count; ++i) {
        db.exec(QStringLiteral("INSERT INTO Transactions (TransId, TransTitle, TransDate, TransAmount, "
                               "AccIDPayer, TransType) VALUES (?, ?, '1403/02/03', ?, 1, '0')"),
                {10000 + i, QStringLiteral("ردیف محرمانه %1").arg(i), i * 1000});
    }
    transaction.commit();
}

// Opens a connection of its own on each call, so it sees what is committed in the file and not the
// state of some connection a test has kept.
QStringList TestCliBackup::dumpFile() const
{
    Database db(QStringLiteral("dump"));
    db.open(databaseFilePath());
    return BackupFixture::dump(db);
}

// The name is what the entry is called inside the archive; the file on disk is entry.brf in any
// case. Both paths are fixed, so a second call in one test replaces the first archive.
QString TestCliBackup::archiveOf(const QByteArray &statements, const QString &name) const
{
    const QString source = m_env->filePath(QStringLiteral("entry.brf"));
    QFile file(source);
    if (!file.open(QIODevice::WriteOnly) || file.write(statements) != statements.size())
        return {};
    // QFile buffers its writes. The archive writer opens the file by its path, so the content must
    // be on disk before that.
    file.close();
    const QString archive = m_env->filePath(QStringLiteral("archive.zip"));
    QFile::remove(archive);
    BackupArchive::write(archive, name, source, Settings::value(Settings::Key::databasePassword),
                         BackupArchive::Encryption::Traditional, {});
    return archive;
}

// The full round trip, with a Persian folder name and description so that arguments and output are
// also checked beyond ASCII.
void TestCliBackup::backupThenRestore()
{
    const QString folder = m_env->filePath(QStringLiteral("پشتیبان"));
    QDir().mkpath(folder);
    const Run backup =
        runCli({QStringLiteral("backup"), folder, QStringLiteral("--description"), QStringLiteral("شرح")});
    QCOMPARE(backup.exitCode, 0);
    // The backup prints the path of its archive on standard output, and trimming takes off the
    // line break. The other tests get their archive in the same way.
    const QString archive = backup.out.trimmed();
    QVERIFY(archive.startsWith(folder + QStringLiteral("/B")));
    QVERIFY(archive.endsWith(QStringLiteral(".brf.zip")));
    QVERIFY(QFile::exists(archive));
    // Reading the archive with the configured database password also shows that this is the
    // password used when none is given on the command line.
    QCOMPARE(
        BackupArchive::readBackupEntry(archive, {Settings::value(Settings::Key::databasePassword)}).comment,
        QStringLiteral("شرح"));

    const QStringList before = dumpFile();
    {
        Database db(QStringLiteral("change"));
        db.open(databaseFilePath());
        // One table loses its rows and another keeps them with changed values, so the restore has
        // to bring back deleted rows as well as overwrite existing ones.
        db.exec(QStringLiteral("DELETE FROM Checks"));
        db.exec(QStringLiteral("UPDATE Payees SET AccType = '2'"));
    }
    // Guards the final comparison: had the changes done nothing, a restore that did nothing would
    // pass too.
    QVERIFY(dumpFile() != before);
    const Run restore = runCli({QStringLiteral("restore"), archive, QStringLiteral("--yes")});
    QCOMPARE(restore.exitCode, 0);
    const QStringList lines = restore.out.split(u'\n', Qt::SkipEmptyParts);
    // Exactly two lines are expected, the success message and then the path of the snapshot, which
    // a script can pick up from the second line.
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0), BackupRestore::SuccessMessage);
    QVERIFY(QFile::exists(lines.at(1)));
    QVERIFY(lines.at(1).startsWith(m_env->filePath(QStringLiteral("Snapshots/KVDB-"))));
    // The fixture's account without a kind comes back with kind "0" (the post-restore upgrade).
    QStringList expected = before;
    // A dump line is split at '|', with the table name in field 0 and the account's kind in field
    // 4. A Payees line with NULL there becomes "text:0" in the expected dump, and lines of other
    // tables stay as they were.
    for (QString &line : expected) {
        QStringList fields = line.split(u'|');
        if (fields.first() == QStringLiteral("Payees") && fields.at(4) == QStringLiteral("NULL")) {
            fields[4] = QStringLiteral("text:0");
            line = fields.join(u'|');
        }
    }
    QCOMPARE(dumpFile(), expected);
}

// Exit code 1 stands for a restore the user did not confirm, unlike the 2 that other tests expect
// for a refusal. The last row closes the input without an answer, which must count as no.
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
    // Taken after the delete, so "restored" can be read as "differs from this dump". For the
    // answer "n" the dumps are equal, the comparison gives false, and false is what the row
    // expects.
    const QStringList changed = dumpFile();
    const Run restore = runCli({QStringLiteral("restore"), archive}, answer);
    QCOMPARE(restore.exitCode, exitCode);
    // The question goes to standard error, which leaves standard output to the results a script
    // reads.
    QVERIFY(restore.err.contains(BackupRestore::ConfirmMessage));
    QCOMPARE(dumpFile() != changed, restored);
}

// The first statement is a valid INSERT and only the second is forbidden. An unchanged dump
// therefore shows that the file is refused as a whole, not applied up to the bad statement.
void TestCliBackup::badArchiveChangesNothing()
{
    const QString source = m_env->filePath(QStringLiteral("x.brf"));
    QFile file(source);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("INSERT INTO Payees (PayeeID, Name) values (1, 'a');\r\nDROP TABLE Transactions;\r\n");
    file.close();
    const QString archive = m_env->filePath(QStringLiteral("bad.zip"));
    BackupArchive::write(archive, QStringLiteral("x.brf"), source,
                         Settings::value(Settings::Key::databasePassword),
                         BackupArchive::Encryption::Traditional, {});
    const QStringList before = dumpFile();
    const Run restore = runCli({QStringLiteral("restore"), archive, QStringLiteral("--yes")});
    QCOMPARE(restore.exitCode, 2);
    QVERIFY2(restore.err.contains(BackupRestore::RefusedMessage), qPrintable(restore.err));
    QVERIFY(restore.err.contains(QStringLiteral("دستور شماره 2 پذیرفته نشد: «DROP» به جای INSERT")));
    // The statement itself, in left-to-right order inside the Persian message.
    QVERIFY(restore.err.contains(QChar(0x2066) + QStringLiteral("DROP TABLE Transactions") + QChar(0x2069)));
    QCOMPARE(dumpFile(), before);
    // No snapshot folder means that the archive was refused before the restore began to save the
    // old data.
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

// Each row pairs a statement file with the words the refusal must contain. The two accounts take
// statements 1 and 2, so the transaction after them is statement 3 but row 1 of its own table, as
// the expected message says.
void TestCliBackup::refusedRowsAreNamedOnStderr_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("named");
    const QByteArray accounts = "INSERT INTO Payees (PayeeID, Name) values (1, 'a');\r\n"
                                "INSERT INTO Payees (PayeeID, Name) values (2, 'b');\r\n";
    const QByteArray head =
        "INSERT INTO Transactions (TransId, TransDate, TransAmount, AccIDPayer, AccIdReceiver) ";
    QTest::newRow("empty entry") << QByteArray() << QStringLiteral("هیچ ردیفی ندارد");
    // 9e999 is a valid number in SQL text but is too large for a double, so SQLite reads it as
    // infinity. The refusal must name the column as well as the row.
    QTest::newRow("infinite amount")
        << accounts + head + "values (5, '1403/01/01', 9e999, 1, 2);"
        << QStringLiteral(
               "ردیف 1 جدول Transactions (TransId = 5)، دستور شماره 3، پذیرفته نشد؛ ستون TransAmount");
    // Account 2 exists and is both payer and receiver, so the row fails on that rule and not on an
    // unknown account.
    QTest::newRow("self-transfer")
        << accounts + head + "values (5, '1403/01/01', 10, 2, 2);"
        << QStringLiteral(
               "دریافت‌کننده و پرداخت‌کننده نمی‌تواند یکسان باشد.");
}

void TestCliBackup::refusedRowsAreNamedOnStderr()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, named);
    const QString archive = archiveOf(file);
    const QStringList before = dumpFile();
    const Run restore = runCli({QStringLiteral("restore"), archive, QStringLiteral("--yes")});
    QCOMPARE(restore.exitCode, 2);
    QVERIFY2(restore.err.startsWith(BackupRestore::RefusedMessage), qPrintable(restore.err));
    QVERIFY2(restore.err.contains(named), qPrintable(restore.err));
    // Nothing on standard output, so a script that reads a result from there cannot take a refusal
    // for one.
    QVERIFY(restore.out.isEmpty());
    QCOMPARE(dumpFile(), before);
}

// The archive holds no UserPrivate row. The first restore must keep the current one and say so,
// and the second, told to take the archive's state, must leave none. The order matters, since the
// second run shows something only while the row is still there.
void TestCliBackup::startupPasswordStaysUnlessAsked()
{
    {
        Database db(QStringLiteral("password"));
        db.open(databaseFilePath());
        // Clears what the fixture put in, so that the count is exactly 1 before the first restore.
        db.exec(QStringLiteral("DELETE FROM UserPrivate"));
        db.exec(
            QStringLiteral("INSERT INTO UserPrivate (IsPasswordCheck, Pass) VALUES ('1', 'current-hash')"));
    }
    const QString archive = archiveOf("INSERT INTO Payees (PayeeID, Name) values (1, 'a');");
    // Counts the password rows over a new connection at each call. The -1 keeps a query without a
    // result apart from an empty table, which is a valid outcome of 0.
    const auto passes = [] {
        Database db(QStringLiteral("passes"));
        db.open(databaseFilePath());
        QSqlQuery query = db.exec(QStringLiteral("SELECT Count(*) FROM UserPrivate"));
        return query.next() ? query.value(0).toInt() : -1;
    };
    const Run kept = runCli({QStringLiteral("restore"), archive, QStringLiteral("--yes")});
    QCOMPARE(kept.exitCode, 0);
    QVERIFY2(kept.err.contains(BackupRestore::ArchiveHasNoPasswordNotice), qPrintable(kept.err));
    QVERIFY(kept.err.contains(QStringLiteral("--archive-startup-password")));
    QCOMPARE(passes(), 1);
    const Run taken = runCli({QStringLiteral("restore"), archive, QStringLiteral("--yes"),
                              QStringLiteral("--archive-startup-password")});
    QCOMPARE(taken.exitCode, 0);
    QCOMPARE(passes(), 0);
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
    // The dump is taken after the delete, so a restore that wrongly succeeded would bring the
    // loans back and show up as a difference.
    const QStringList before = dumpFile();
    QProcess restore;
    restore.setProcessEnvironment(CliRun::environmentOf(*m_env));
    // The shell's limit is counted in KiB: 1048576 KiB is 1 GiB. After the script, the first
    // argument becomes $0, the program's path, and the rest become "$@". With exec the program
    // replaces the shell, so the exit status read below is its own.
    restore.start(QStringLiteral("/bin/sh"),
                  {QStringLiteral("-c"), QStringLiteral("ulimit -v 1048576 && exec \"$0\" \"$@\""),
                   QStringLiteral(KVR_CLI_PATH), QStringLiteral("restore"), archive,
                   QStringLiteral("--yes")});
    QVERIFY(restore.waitForFinished(60000));
    // Checked before the exit code, which means nothing after a crash; a failed allocation that
    // aborts the program would be caught here.
    QCOMPARE(restore.exitStatus(), QProcess::NormalExit);
    const QString err = QString::fromUtf8(restore.readAllStandardError());
    QCOMPARE(restore.exitCode(), 2);
    // The whole text is compared, not just searched, so any further message, such as one about
    // memory, fails the test.
    QCOMPARE(err, BackupRestore::RefusedMessage + u'\n' +
                      BackupArchive::statusMessage(BackupArchive::Entry::Status::Corrupt) + u'\n');
    QCOMPARE(dumpFile(), before);
    QVERIFY(!QDir(m_env->filePath(QStringLiteral("Snapshots"))).exists());
}

// The test process itself plays the window by holding the folder's lock while the program runs as
// another process.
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
    // No any.zip was created, yet the lock message is expected, so the lock has to be reported
    // ahead of any complaint about the archive.
    const Run restore = runCli(
        {QStringLiteral("restore"), m_env->filePath(QStringLiteral("any.zip")), QStringLiteral("--yes")});
    QCOMPARE(restore.exitCode, 2);
    QVERIFY(restore.err.contains(LockedMessage));
}

// Stops a restore at its worst moment, with the tables rewritten but not committed, and checks
// that the next opening of the database gives back the rows from before it.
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
        // Removes ids 12001 to 14000, 2000 rows that the archive still holds, so the restored
        // state and the old one cannot be confused in the last comparison.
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
    // Hides the file's function of the same name and asks over the one probe opened above, which
    // stays open until after the kill.
    const auto newReaderRefused = [&probe] {
        QSqlQuery query(probe);
        return !query.exec(QStringLiteral("SELECT Count(*) FROM sqlite_master"));
    };
    // The starting point: the sqlite3 reader alone does not keep others out, so a later refusal
    // comes from the restore.
    QVERIFY(!newReaderRefused());

    QProcess restore;
    restore.setProcessEnvironment(CliRun::environmentOf(*m_env));
    restore.start(QStringLiteral(KVR_CLI_PATH),
                  {QStringLiteral("restore"), archive, QStringLiteral("--yes")});
    QVERIFY(restore.waitForStarted());
    // The wait also ends when the restore exits, so an early failure is reported with its own
    // error text by the next check instead of as a timeout.
    QTRY_VERIFY_WITH_TIMEOUT(newReaderRefused() || restore.state() != QProcess::Running, 30000);
    QVERIFY2(restore.state() == QProcess::Running, restore.readAllStandardError().constData());
    // A journal with content shows that the old pages were saved, so there is something to roll
    // back after the kill.
    QVERIFY(QFileInfo(journal).size() > 0);
    restore.kill(); // SIGKILL
    QVERIFY(restore.waitForFinished(10000));
    QCOMPARE(restore.exitStatus(), QProcess::CrashExit);

    probe.close();
    // The variable still refers to the connection after close(). Assigning an empty object drops
    // that reference, as removeDatabase() needs.
    probe = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("probe"));
    // The reader has to leave before the database is checked: rolling back a journal takes an
    // exclusive lock, which its read lock would block.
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

// Covers the password options: from a file, from standard input, from a missing file, and given
// twice in different ways. The password has Persian letters, digits and spaces, so its UTF-8 bytes
// must survive each way in.
void TestCliBackup::passwordFromAFileOrStandardInput()
{
    const QString folder = m_env->filePath(QStringLiteral("b"));
    QDir().mkpath(folder);
    const QString password = QStringLiteral("رمز من ۱۴۰۳");
    const QString passwordFile = m_env->filePath(QStringLiteral("secret.txt"));
    QFile file(passwordFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(password.toUtf8() + "\n");
    file.close();
    const Run backup =
        runCli({QStringLiteral("backup"), folder, QStringLiteral("--password-file"), passwordFile});
    QCOMPARE(backup.exitCode, 0);
    const QString archive = backup.out.trimmed();
    // The line break that ends the file's line is not part of the password.
    QCOMPARE(
        BackupArchive::readBackupEntry(archive, {Settings::value(Settings::Key::databasePassword)}).status,
        BackupArchive::Entry::Status::WrongPassword);
    QCOMPARE(BackupArchive::readBackupEntry(archive, {password}).status, BackupArchive::Entry::Status::Ok);
    // The archive's files are the user's alone.
    QCOMPARE(QFileInfo(archive).permissions() &
                 (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
             QFile::Permissions());

    {
        Database db(QStringLiteral("change"));
        db.open(databaseFilePath());
        db.exec(QStringLiteral("DELETE FROM Loans"));
    }
    const QStringList changed = dumpFile();
    // "-": the password is the first line of standard input, the answer to the question the next.
    const Run restore =
        runCli({QStringLiteral("restore"), archive, QStringLiteral("--password-file"), QStringLiteral("-")},
               password.toUtf8() + "\ny\n");
    QCOMPARE(restore.exitCode, 0);
    QVERIFY(restore.err.contains(BackupRestore::ConfirmMessage));
    QVERIFY(dumpFile() != changed);

    // A password file that cannot be found ends with code 2 and is named in the message; the
    // backup must not go on with another password.
    const Run missing = runCli({QStringLiteral("backup"), folder, QStringLiteral("--password-file"),
                                m_env->filePath(QStringLiteral("none.txt"))});
    QCOMPARE(missing.exitCode, 2);
    QVERIFY(missing.err.contains(QStringLiteral("none.txt")));
    // Two sources for one password are refused rather than one silently winning.
    const Run both = runCli({QStringLiteral("backup"), folder, QStringLiteral("--password"),
                             QStringLiteral("a"), QStringLiteral("--password-file"), passwordFile});
    QCOMPARE(both.exitCode, 2);
    QVERIFY(runCli({QStringLiteral("--help")}).out.contains(QStringLiteral("--password-file FILE|-")));
}

void TestCliBackup::killedBackupLeavesNoPlainText()
{
    // Enough rows for the backup to be still running when the first file shows up in its folder.
    addTransactions(150000);
    const QString folder = m_env->filePath(QStringLiteral("b"));
    const QString temporary = m_env->filePath(QStringLiteral("tmp"));
    QDir().mkpath(folder);
    QDir().mkpath(temporary);
    QProcessEnvironment environment = CliRun::environmentOf(*m_env);
    // Temporary files the program puts in the system's place would then land below the test's
    // folder, where the scan at the end finds them.
    environment.insert(QStringLiteral("TMPDIR"), temporary);
    QProcess backup;
    backup.setProcessEnvironment(environment);
    backup.start(QStringLiteral(KVR_CLI_PATH), {QStringLiteral("backup"), folder});
    QVERIFY(backup.waitForStarted());
    // The archive's temporary file appears once the statements start going into it.
    QTRY_VERIFY_WITH_TIMEOUT(!QDir(folder).isEmpty() || backup.state() != QProcess::Running, 30000);
    // Noted before the kill, because afterwards the state no longer tells whether the backup was
    // still at work. A backup that ended early only gives a warning, and the checks on its files
    // still run.
    const bool killedMidway = backup.state() == QProcess::Running;
    backup.kill();
    QVERIFY(backup.waitForFinished(10000));
    if (!killedMidway)
        QWARN("the backup ended before it could be killed; only its finished files are checked");
    // What the kill left is the temporary file the next backup knows for its own (or the archive,
    // when the kill came as it was renamed).
    const QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    for (const QString &name : left)
        QVERIFY2(BackupLeftovers::isLeftoverName(name) || name.endsWith(QStringLiteral(".brf.zip")),
                 qPrintable(name));

    // No file anywhere the program may write holds the data readable.
    const QByteArray secret = QStringLiteral("ردیف محرمانه").toUtf8();
    QDirIterator files(m_env->path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    int checked = 0;
    while (files.hasNext()) {
        const QString path = files.next();
        // The database and its journal hold the rows in readable form by their nature; the check
        // is about what the backup adds beside them.
        if (path == databaseFilePath() || path.endsWith(QStringLiteral("-journal")))
            continue;
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // Two marks are searched for: the SQL words of the statement file and the title text put
        // into each added row. Either one in a file means that backup content was written
        // unencrypted.
        QVERIFY2(!bytes.contains("INSERT INTO") && !bytes.contains(secret), qPrintable(path));
        ++checked;
    }
    // Without this the test would pass when the scan met no file at all.
    QVERIFY(checked > 0);
    QVERIFY(QDir(temporary).isEmpty());
}

// Checks an archive packed by another program: the right password opens it, a nearly right one
// does not, no single changed byte goes unnoticed, and the restore brings its row in.
void TestCliBackup::sevenZipAesArchiveRestores()
{
    // A statement file of more than 20 bytes: 7-Zip's AES entries record no checksum at any size.
    const QString source = m_env->filePath(QStringLiteral("B030715-143005.brf"));
    QFile file(source);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file opens with the UTF-8 byte order mark, which must not be taken as part of the first
    // statement.
    file.write("\xEF\xBB\xBFINSERT INTO Payees (PayeeID, Name, AccType) values (7, 'Seven zip', '1');\r\n");
    file.close();
    const QString archive = m_env->filePath(QStringLiteral("7z.zip"));
    QProcess zip;
    // QProcess passes each argument as it is, without a shell, so the space in the password needs
    // no quoting.
    zip.start(QStringLiteral("7z"),
              {QStringLiteral("a"), QStringLiteral("-tzip"), QStringLiteral("-mem=AES256"),
               QStringLiteral("-pseven secret"), archive, source});
    QVERIFY2(zip.waitForFinished(30000), "7z is not installed");
    QCOMPARE(zip.exitCode(), 0);
    QCOMPARE(BackupArchive::readBackupEntry(archive, {QStringLiteral("seven secret")}).status,
             BackupArchive::Entry::Status::Ok);
    QCOMPARE(BackupArchive::readBackupEntry(archive, {QStringLiteral("seven secrets")}).status,
             BackupArchive::Entry::Status::WrongPassword);

    // With no checksum, the authentication code alone tells a changed byte: each byte of the
    // encrypted content changed in turn is refused.
    QFile zipped(archive);
    QVERIFY(zipped.open(QIODevice::ReadOnly));
    const QByteArray original = zipped.readAll();
    zipped.close();
    // Reads a little-endian number from the archive, highest byte first: the bytes 34 12 give
    // 0x12, then 0x1234.
    const auto le = [&original](qsizetype at, int bytes) {
        quint32 value = 0;
        for (int i = bytes - 1; i >= 0; --i)
            value = (value << 8) | quint8(original.at(at + i));
        return qsizetype(value);
    };
    // The entry's data (salt, password check, encrypted bytes, authentication code) follows the
    // local header, its name and its extra fields; the central directory gives its size.
    const qsizetype start = 30 + le(26, 2) + le(28, 2);
    const qsizetype central = original.indexOf(QByteArray("PK\x01\x02", 4));
    QVERIFY(central > 0);
    // The compressed size is at offset 20 of the central directory record. It covers the salt and
    // the authentication code too, so start plus size is the end of all the bytes to be changed.
    const qsizetype end = start + le(central + 20, 4);
    // 16 bytes of salt, 2 of password check and 10 of authentication code make 28. More than that
    // means there is real content, and the end may not run into the central directory.
    QVERIFY(end > start + 16 + 2 + 10 && end <= central);
    const QString damaged = m_env->filePath(QStringLiteral("damaged.zip"));
    // Each turn starts from the original bytes and flips the lowest bit of one, so exactly one
    // byte differs. The number printed on failure counts from the salt: 0 to 15 are salt, 16 and
    // 17 the password check, and the content follows.
    for (qsizetype at = start; at < end; ++at) {
        QByteArray bytes = original;
        bytes[at] = char(bytes.at(at) ^ 0x01);
        QFile out(damaged);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
        out.close();
        QVERIFY2(BackupArchive::readBackupEntry(damaged, {QStringLiteral("seven secret")}).status !=
                     BackupArchive::Entry::Status::Ok,
                 qPrintable(QString::number(at - start)));
    }

    const Run restore = runCli({QStringLiteral("restore"), archive, QStringLiteral("--yes"),
                                QStringLiteral("--password-file"), QStringLiteral("-")},
                               "seven secret\n");
    QCOMPARE(restore.exitCode, 0);
    Database db(QStringLiteral("check"));
    db.open(databaseFilePath());
    QSqlQuery name = db.exec(QStringLiteral("SELECT Name FROM Payees WHERE PayeeID = 7"));
    QVERIFY(name.next());
    QCOMPARE(name.value(0).toString(), QStringLiteral("Seven zip"));
}

// Runs the accounts command while a restore is waiting to commit. It must say that it waits, stay
// alive, and then print the restored accounts.
void TestCliBackup::readerWaitsForARestore()
{
    const QString folder = m_env->filePath(QStringLiteral("b"));
    QDir().mkpath(folder);
    const QString archive = runCli({QStringLiteral("backup"), folder}).out.trimmed();
    QVERIFY(QFile::exists(archive));
    // Restored once, the data is as every later restore of the archive leaves it.
    QCOMPARE(runCli({QStringLiteral("restore"), archive, QStringLiteral("--yes")}).exitCode, 0);
    const QString before = runCli({QStringLiteral("accounts")}).out;
    QVERIFY(!before.isEmpty());
    {
        Database db(QStringLiteral("change"));
        db.open(databaseFilePath());
        db.exec(QStringLiteral("DELETE FROM Payees"));
    }
    // With the table emptied the command prints nothing, so output equal to the earlier text can
    // later come only from the restored rows.
    QCOMPARE(runCli({QStringLiteral("accounts")}).out, QString());

    // The restore replays, then waits to commit behind a reader that holds the file: for as long
    // as that reader stays, the restore is under way and keeps new readers out.
    HeldReader held;
    QVERIFY2(held.start(), "sqlite3 is not installed");
    QProcess restore;
    restore.setProcessEnvironment(CliRun::environmentOf(*m_env));
    restore.start(QStringLiteral(KVR_CLI_PATH),
                  {QStringLiteral("restore"), archive, QStringLiteral("--yes")});
    QVERIFY(restore.waitForStarted());
    // From this moment a new reader is certain to meet the lock, so the accounts command must not
    // be started earlier.
    QTRY_VERIFY_WITH_TIMEOUT(newReaderRefused() || restore.state() != QProcess::Running, 30000);
    QVERIFY2(restore.state() == QProcess::Running, restore.readAllStandardError().constData());

    QProcess reader;
    reader.setProcessEnvironment(CliRun::environmentOf(*m_env));
    reader.start(QStringLiteral(KVR_CLI_PATH), {QStringLiteral("accounts")});
    QVERIFY(reader.waitForStarted());
    QByteArray readerErr;
    // Standard error is gathered over the polls, since each read takes away what it returns. The
    // text is used again at the end to show that no lock refusal was printed.
    QTRY_VERIFY_WITH_TIMEOUT(
        (readerErr += reader.readAllStandardError()).contains(CliDatabase::WaitingMessage.toUtf8()) ||
            reader.state() != QProcess::Running,
        30000);
    // The command has to be still waiting here; one that printed the message and then gave up
    // would have ended.
    QVERIFY2(reader.state() == QProcess::Running, readerErr.constData());

    // This starts the chain: the held reader leaves, the restore can commit, and then the accounts
    // command gets its read. Waiting for the restore before this call would only run into the
    // timeout.
    QVERIFY(held.release());
    QVERIFY(restore.waitForFinished(30000));
    QCOMPARE(restore.exitCode(), 0);
    QVERIFY(reader.waitForFinished(30000));
    QCOMPARE(reader.exitCode(), 0);
    // What it read is the restored data, not a refusal nor the emptied table.
    QCOMPARE(QString::fromUtf8(reader.readAllStandardOutput()), before);
    QVERIFY(!readerErr.contains(LockedMessage.toUtf8()));
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included below
// because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestCliBackup)
#include "tst_cli_backup.moc"
