/*
 * Runs the commands that write files one after another in a single test and compares the
 * permission bits of what they leave behind. The order carries the test: the first command creates
 * the folder and database, the fixture then fills them, backup prints the archive path that
 * restore takes, and the exports read the filled ledger. At the end the data folder is walked as a
 * whole, while the files written to the output folder are checked by name.
 */
#include "../core/LedgerFixture.h"
#include "CliRun.h"
#include "TestEnv.h"
#include "db/Database.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTest>

#include <sys/stat.h>

using namespace LedgerFixture;

// kelvaro-cli started from a desktop's open umask (022) still keeps the family's data to the
// user: the data folder it creates, the database, backups, the restore's snapshots, exports,
// pictures and PDFs, every file 0600 and every folder 0700.
class TestCliPrivateFiles : public QObject
{
    Q_OBJECT

private slots:
    void everyFileWrittenIsTheUsersAlone();

private:
    static int modeOf(const QString &path);
};

// Keeps the permission bits together with setuid, setgid and sticky, so a stray special bit also
// fails a comparison with 0600 or 0700. A path that stat cannot read gives -1, which equals no
// expected mode.
int TestCliPrivateFiles::modeOf(const QString &path)
{
    // The word struct is needed because stat also names the function; the empty braces zero the
    // fields.
    struct stat info
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return int(info.st_mode & 07777);
}

void TestCliPrivateFiles::everyFileWrittenIsTheUsersAlone()
{
    ::umask(022);
    // Child processes inherit the umask set above. Under 022 a file asked for with 0666 comes out
    // as 0644 and a folder asked for with 0777 as 0755, so the modes expected below cannot come
    // from the mask.
    TestEnv env;
    const QString data = env.filePath(QStringLiteral("fresh/KVR"));
    const QString out = env.filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(out));
    QProcessEnvironment environment = CliRun::environmentOf(env);
    environment.insert(QStringLiteral("KVR_DATA_DIR"), data);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), env.filePath(QStringLiteral("runtime")));
    // Without DISPLAY the PDF and the chart have to be drawn with no X display to connect to.
    environment.remove(QStringLiteral("DISPLAY"));
    // The commands' standard error is the message to fail with.
    const auto run = [&](const QStringList &arguments) {
        // Success gives an empty string, so comparing with QString() makes a failing test print
        // the command and its standard error.
        const CliRun::Result result = CliRun::run(arguments, environment);
        return result.exitCode == 0 ? QString() : arguments.join(u' ') + u'\n' + result.err;
    };

    // The first command makes the data folder and the database.
    QCOMPARE(run({QStringLiteral("accounts")}), QString());
    QCOMPARE(modeOf(data), 0700);
    QCOMPARE(modeOf(data + QStringLiteral("/KVDB.db")), 0600);
    {
        // The inner scope ends this connection's object before the next command opens the same
        // file.
        Database db;
        db.open(data + QStringLiteral("/KVDB.db"));
        fill(db);
    }

    // Called directly rather than through run(), because its standard output is needed: it holds
    // the archive's path.
    const CliRun::Result backup = CliRun::run({QStringLiteral("backup"), out}, environment);
    QVERIFY2(backup.exitCode == 0, qPrintable(backup.err));
    const QString archive = backup.out.trimmed();
    QCOMPARE(run({QStringLiteral("restore"), archive, QStringLiteral("--yes")}), QString());
    QCOMPARE(
        run({QStringLiteral("export-csv"), AccountA, MonthFrom, MonthTo, out + QStringLiteral("/a.csv")}),
        QString());
    QCOMPARE(
        run({QStringLiteral("export-xlsx"), AccountA, MonthFrom, MonthTo, out + QStringLiteral("/a.xlsx")}),
        QString());
    QCOMPARE(run({QStringLiteral("report"), QStringLiteral("statement"), AccountA, MonthFrom, MonthTo,
                  QStringLiteral("--pdf"), out + QStringLiteral("/a.pdf")}),
             QString());
    QCOMPARE(run({QStringLiteral("chart"), QStringLiteral("monthly-expense"), QStringLiteral("--png"),
                  out + QStringLiteral("/a.png")}),
             QString());
    const QStringList written{archive, out + QStringLiteral("/a.csv"), out + QStringLiteral("/a.xlsx"),
                              out + QStringLiteral("/a.pdf"), out + QStringLiteral("/a.png")};

    // Everything in the data folder, the restore's snapshots among them.
    QDirIterator below(data, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
    bool snapshot = false;
    while (below.hasNext()) {
        const QFileInfo entry(below.next());
        // path() is the entry's parent folder, so the flag turns true on something inside
        // Snapshots; an empty Snapshots folder would not do.
        snapshot = snapshot || entry.path().endsWith(QLatin1String("/Snapshots"));
        QVERIFY2(modeOf(entry.filePath()) == (entry.isDir() ? 0700 : 0600), qPrintable(entry.filePath()));
    }
    QVERIFY(snapshot);
    for (const QString &file : written) {
        QVERIFY2(QFileInfo(file).size() > 0, qPrintable(file));
        QVERIFY2(modeOf(file) == 0600, qPrintable(file));
    }
}

QTEST_GUILESS_MAIN(TestCliPrivateFiles)
#include "tst_cli_privatefiles.moc"
