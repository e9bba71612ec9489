// Backup and restore of the generated database of 1,000,000 transactions (BenchDatabase.h), side
// by side in one run with the sqlite3 shell: ".dump" of the same file, and replaying that dump
// into an empty database. Goals: each of ours within 1.5x of its sqlite3 counterpart, and the
// restore's peak resident memory under 100 MB. The restore is timed in its parts (reading and
// checking the archive, the snapshot, the replay), and the restored data is checked against the
// original (row count and sum of amounts), so a fast wrong restore cannot pass for a result.
// Run: build/bench/bench_backup   (needs sqlite3 on PATH)
#include "BenchDatabase.h"
#include "BenchEnv.h"
#include "core/BalanceMonthTotals.h"
#include "core/backup/BackupRestore.h"
#include "core/backup/BackupWriter.h"
#include "core/backup/RestoreSnapshot.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>

#include <sys/resource.h>

namespace {

// The largest resident size the process has had so far.
long peakResidentKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

double seconds(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e9;
}

QString fingerprint(Database &db)
{
    QSqlQuery query = db.exec(
        QStringLiteral("Select Count(*), Sum(TransAmount), Sum(Length(TransTitle)) From Transactions"));
    query.next();
    return query.value(0).toString() + u'/' + query.value(1).toString() + u'/' + query.value(2).toString();
}

// Runs the sqlite3 shell with stdin and stdout redirected to files; false when it fails.
bool sqliteShell(const QStringList &arguments, const QString &input, const QString &output)
{
    QProcess shell;
    if (!input.isEmpty())
        shell.setStandardInputFile(input);
    if (!output.isEmpty())
        shell.setStandardOutputFile(output);
    // The shell finds ~/.sqliterc through the password database, not HOME: name an empty one.
    shell.start(QStringLiteral("sqlite3"),
                QStringList{QStringLiteral("-init"), QStringLiteral("/dev/null")} + arguments);
    return shell.waitForFinished(-1) && shell.exitStatus() == QProcess::NormalExit && shell.exitCode() == 0;
}

} // namespace

int main(int argc, char **argv)
{
    const BenchEnv env;
    QCoreApplication app(argc, argv);
    QTemporaryDir work;
    // The restore replaces the data: work on a copy, never on the cached file. The copy has its
    // balance totals, as a file the program has opened has them, so the restore builds them again.
    const QString dbPath = work.filePath(QStringLiteral("KVDB.db"));
    BenchDatabase::copyTo(dbPath);
    Database db;
    db.open(dbPath);
    BalanceMonthTotals::ensure(db);
    const QString original = fingerprint(db);

    QElapsedTimer timer;
    timer.start();
    const BackupWriter::Result backup = BackupWriter::create(db, {work.path(), QStringLiteral("bench"), {}});
    const double backupSeconds = seconds(timer);

    const QString dump = work.filePath(QStringLiteral("dump.sql"));
    timer.restart();
    if (!sqliteShell({dbPath, QStringLiteral(".dump")}, {}, dump)) {
        std::printf("sqlite3 .dump failed (is sqlite3 installed?)\n");
        return 1;
    }
    const double dumpSeconds = seconds(timer);

    timer.restart();
    const long residentBeforeRestoreKb = peakResidentKb();
    const BackupRestore::Opened opened = BackupRestore::open(db, backup.archivePath);
    const double openSeconds = seconds(timer);
    if (!opened.ok()) {
        std::printf("restore refused: %s\n", qPrintable(opened.problem()));
        return 1;
    }
    timer.restart();
    const BackupRestore::Done done = BackupRestore::run(db, opened);
    const double runSeconds = seconds(timer);
    const long residentAfterRestoreKb = peakResidentKb();
    timer.restart();
    RestoreSnapshot::take(db);
    const double snapshotSeconds = seconds(timer);
    const QString restored = fingerprint(db);

    const QString empty = work.filePath(QStringLiteral("replayed.db"));
    timer.restart();
    if (!sqliteShell({empty}, dump, {})) {
        std::printf("replaying the dump failed\n");
        return 1;
    }
    const double replaySeconds = seconds(timer);

    const double restoreSeconds = openSeconds + runSeconds;
    std::printf("archive: %.1f MB, %lld statements; data %s\n",
                double(QFileInfo(backup.archivePath).size()) / 1e6,
                static_cast<long long>(done.report.statements),
                restored == original ? "restored exactly" : "DIFFERS");
    std::printf("backup                %7.2f s   sqlite3 .dump        %7.2f s   ratio %.2f\n", backupSeconds,
                dumpSeconds, backupSeconds / dumpSeconds);
    std::printf("restore               %7.2f s   replaying the dump   %7.2f s   ratio %.2f\n", restoreSeconds,
                replaySeconds, restoreSeconds / replaySeconds);
    std::printf("  of which: unzip and check %.2f s, snapshot about %.2f s, replay and totals %.2f s\n",
                openSeconds, snapshotSeconds, runSeconds - snapshotSeconds);
    std::printf(
        "peak resident memory of the process: %.0f MB before the restore, %.0f MB after it (goal under "
        "100 MB: %s)\n",
        double(residentBeforeRestoreKb) / 1024, double(residentAfterRestoreKb) / 1024,
        residentAfterRestoreKb < 100 * 1024 ? "met" : "NOT met");
    std::printf("goals: backup within 1.5x of the dump %s, restore within 1.5x of the replay %s\n",
                backupSeconds <= 1.5 * dumpSeconds ? "met" : "NOT met",
                restoreSeconds <= 1.5 * replaySeconds ? "met" : "NOT met");
    return restored == original ? 0 : 1;
}
