// One copy of the program per data folder: a second is refused, a crashed one is taken over.
#include "TestEnv.h"

#include "core/InstanceLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <unistd.h>
#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;

class tst_InstanceLock : public QObject
{
    Q_OBJECT

private slots:
    void secondCopyIsRefused();
    void lockOfKilledCopyIsTakenOver();
    void readOnlyFolderIsRefused();
};

void tst_InstanceLock::secondCopyIsRefused()
{
    TestEnv env;
    InstanceLock first(env.path());
    QCOMPARE(first.acquire(), InstanceLock::Result::Acquired);
    InstanceLock second(env.path());
    QCOMPARE(second.acquire(), InstanceLock::Result::HeldByOther);
    QCOMPARE(second.holderPid(), QCoreApplication::applicationPid());
}

void tst_InstanceLock::lockOfKilledCopyIsTakenOver()
{
    TestEnv env;
    // A process that has ended leaves its lock file behind, as a killed copy would.
    QProcess gone;
    gone.start(u"/bin/sleep"_s, {u"0.1"_s});
    QVERIFY(gone.waitForStarted());
    const qint64 pid = gone.processId();
    QVERIFY(gone.waitForFinished());
    QFile stale(QDir(env.path()).filePath(u"KVR.lock"_s));
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.write(QByteArray::number(pid) + "\nkelvaro\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    stale.close();

    InstanceLock lock(env.path());
    QCOMPARE(lock.acquire(), InstanceLock::Result::Acquired);
}

void tst_InstanceLock::readOnlyFolderIsRefused()
{
    if (qEnvironmentVariable("USER") == u"root"_s || geteuid() == 0)
        QSKIP("root may write any folder");
    TestEnv env;
    const QString folder = env.filePath(u"locked"_s);
    QVERIFY(QDir().mkpath(folder));
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    InstanceLock lock(folder);
    QCOMPARE(lock.acquire(), InstanceLock::Result::FolderNotWritable);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QTEST_GUILESS_MAIN(tst_InstanceLock)
#include "tst_instancelock.moc"
