/*
 * Makes the four file-writing commands fail for lack of space in two ways: on the device /dev/full
 * and on a FullDisk folder. writersFail() first runs the same arguments against a working folder,
 * so a later failure can be put down to the target and not to the command line. The data folder is
 * filled once and shared by the rows, which only add their own output files to it.
 */
#include "../core/LedgerFixture.h"
#include "CliRun.h"
#include "FullDisk.h"
#include "TestEnv.h"
#include "core/SystemErrorText.h"
#include "db/Database.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

using namespace LedgerFixture;

// The commands of kelvaro-cli that write a file, on a disk that takes nothing: each fails with
// the status of bad input, says which file and why, and leaves no file behind.
class TestCliFullDisk : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void writersFail_data();
    void writersFail();

private:
    CliRun::Result runCli(QStringList arguments, const QString &file) const;

    std::unique_ptr<TestEnv> m_env;
};

void TestCliFullDisk::initTestCase()
{
    m_env = std::make_unique<TestEnv>();
    Database db;
    m_env->openDatabase(db);
    fill(db);
}

void TestCliFullDisk::cleanupTestCase()
{
    m_env.reset();
}

// The list is taken by value, so appending the file name leaves the caller's arguments as they
// were for the next run.
CliRun::Result TestCliFullDisk::runCli(QStringList arguments, const QString &file) const
{
    QProcessEnvironment environment = CliRun::environmentOf(*m_env);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_env->filePath(QStringLiteral("runtime")));
    // Without the two display variables a command that draws a chart or a PDF cannot count on a
    // screen.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return CliRun::run(arguments << file, environment);
}

void TestCliFullDisk::writersFail_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("name");

    QTest::newRow("export-csv") << QStringList{"export-csv", AccountA, MonthFrom, MonthTo} << "a.csv";
    QTest::newRow("export-xlsx") << QStringList{"export-xlsx", AccountA, MonthFrom, MonthTo} << "a.xlsx";
    // The option stands last because runCli() appends the file name, which becomes its value.
    QTest::newRow("report --pdf") << QStringList{"report", "statement", AccountA, MonthFrom, MonthTo, "--pdf"}
                                  << "a.pdf";
    QTest::newRow("chart --png") << QStringList{"chart", "monthly-expense", "--png"} << "a.png";
}

void TestCliFullDisk::writersFail()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, name);
    const QString noSpace = SystemErrorText::persian(QString::fromLocal8Bit(std::strerror(ENOSPC)));
    // The libraries may have told their own story on standard error before the program's line.
    const auto told = [&](const CliRun::Result &run, const QString &file) {
        return run.err.endsWith(QStringLiteral("فایل «%1» نوشته نشد (%2).\n").arg(file, noSpace));
    };

    // The same command writes its file on a working disk.
    const QString written = m_env->filePath(name);
    CliRun::Result run = runCli(arguments, written);
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QVERIFY(QFileInfo(written).size() > 0);

    // Opening this device works and writing to it fails with ENOSPC, so the error appears only
    // once data is written.
    run = runCli(arguments, QStringLiteral("/dev/full"));
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(told(run, QStringLiteral("/dev/full")), qPrintable(run.err));
    // A writer that renamed a finished file over its target, or removed it after the failure,
    // could replace or delete the device when run as root.
    struct stat status;
    QCOMPARE(::stat("/dev/full", &status), 0);
    QVERIFY(S_ISCHR(status.st_mode));

    FullDisk disk;
    if (!disk.ready())
        QSKIP(qPrintable(disk.reason()));
    const QString target = disk.filePath(name);
    run = runCli(arguments, target);
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(told(run, target), qPrintable(run.err));
    // An empty list also rules out a temporary file left beside the target.
    QCOMPARE(disk.files(), QStringList());
}

QTEST_GUILESS_MAIN(TestCliFullDisk)
#include "tst_cli_fulldisk.moc"
