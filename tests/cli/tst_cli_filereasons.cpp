#include "../core/reports/ReportFixture.h"
#include "CliRun.h"
#include "TestEnv.h"
#include "db/Database.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <unistd.h>

using namespace ReportFixture;

// A file kelvaro-cli cannot write is refused in Persian throughout: the common reasons the system
// gives come out as Persian reasons, never as the C library's English.
class TestCliFileReasons : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void unwritableTarget_data();
    void unwritableTarget();
    void unreadableSource_data();
    void unreadableSource();

private:
    std::unique_ptr<TestEnv> m_env;
};

void TestCliFileReasons::initTestCase()
{
    m_env = std::make_unique<TestEnv>();
    Database db;
    m_env->openDatabase(db);
    fill(db);
    QVERIFY(QDir().mkpath(m_env->filePath(QStringLiteral("folder"))));
    const QString locked = m_env->filePath(QStringLiteral("locked"));
    QVERIFY(QDir().mkpath(locked));
    QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
}

void TestCliFileReasons::cleanupTestCase()
{
    QFile::setPermissions(m_env->filePath(QStringLiteral("locked")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_env.reset();
}

void TestCliFileReasons::unwritableTarget_data()
{
    QTest::addColumn<QString>("output");
    // Relative to the data folder, or absolute.
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("reason");

    const QString missing = QStringLiteral("چنین فایل یا پوشه‌ای وجود ندارد");
    const QString folder = QStringLiteral("این نام یک پوشه است، نه فایل");
    const QString denied = QStringLiteral("اجازهٔ دسترسی به آن نیست");
    // The PDF and the picture are written straight into the file, the CSV beside it and renamed
    // over it: two ways in which the system refuses.
    for (const QString &output : {QStringLiteral("pdf"), QStringLiteral("csv"), QStringLiteral("png")}) {
        QTest::addRow("%s into a missing folder", qPrintable(output)) << output << "none/out" << missing;
        QTest::addRow("%s onto a folder", qPrintable(output)) << output << "folder" << folder;
        QTest::addRow("%s into a folder without permission", qPrintable(output))
            << output << "locked/out" << denied;
    }
    // Not the CSV: its rename would replace the device itself when run as root.
    QTest::newRow("png onto a full device") << "png"
                                            << "/dev/full" << QStringLiteral("جای خالی روی دیسک نمانده است");
    QTest::newRow("pdf onto a full device") << "pdf"
                                            << "/dev/full" << QStringLiteral("جای خالی روی دیسک نمانده است");
}

void TestCliFileReasons::unwritableTarget()
{
    QFETCH(QString, output);
    QFETCH(QString, target);
    QFETCH(QString, reason);
    if (target.startsWith(QLatin1String("locked/")) && geteuid() == 0)
        QSKIP("root writes into any folder");

    const QString path = QDir(m_env->path()).absoluteFilePath(target);
    QStringList arguments{"export-csv", "1", MonthFrom, MonthTo, path};
    if (output == QLatin1String("pdf"))
        arguments = QStringList{"report", "statement", "1", MonthFrom, MonthTo, "--pdf", path};
    else if (output == QLatin1String("png"))
        arguments = QStringList{"chart", "monthly-expense", "--png", path};
    const CliRun::Result run = CliRun::run(arguments, CliRun::environmentOf(*m_env));
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err, QStringLiteral("فایل «%1» نوشته نشد (%2).\n").arg(path, reason));
}

void TestCliFileReasons::unreadableSource_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a missing file") << "none.txt"
                                    << QStringLiteral(
                                           "چنین فایل یا پوشه‌ای وجود ندارد");
    // Only a regular file is read, so a folder is refused before the system is asked.
    QTest::newRow("a folder given as the file") << "folder" << QStringLiteral("یک فایل معمولی نیست");
}

void TestCliFileReasons::unreadableSource()
{
    QFETCH(QString, source);
    QFETCH(QString, reason);
    const QString path = QDir(m_env->path()).absoluteFilePath(source);
    const CliRun::Result run = CliRun::run({"import-hafez", path}, CliRun::environmentOf(*m_env));
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains(reason), qPrintable(run.err));
    // Nothing of the system's English beside the path itself.
    QVERIFY2(!QString(run.err).remove(path).contains(QRegularExpression(QStringLiteral("[A-Za-z]"))),
             qPrintable(run.err));
}

QTEST_GUILESS_MAIN(TestCliFileReasons)
#include "tst_cli_filereasons.moc"
