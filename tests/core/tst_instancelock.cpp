// One copy of the program per data folder: a second is refused, a crashed one is taken over, and
// one another host left is taken over only when asked.
#include "ForeignLockFile.h"
#include "TestEnv.h"

#include "core/InstanceLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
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
    void lockOfAnotherHostIsTakenOverOnlyWhenAsked();
    void takeOverLeavesALiveLockOfThisHost();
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

// A data folder that cannot hold the lock file: here its "folder" is a regular file, which no
// user, root included, can create a file in.
void tst_InstanceLock::readOnlyFolderIsRefused()
{
    TestEnv env;
    const QString notAFolder = env.filePath(u"plain-file"_s);
    QFile file(notAFolder);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    InstanceLock lock(notAFolder);
    QCOMPARE(lock.acquire(), InstanceLock::Result::FolderNotWritable);
}

void tst_InstanceLock::lockOfAnotherHostIsTakenOverOnlyWhenAsked()
{
    TestEnv env;
    // Years old: age alone never frees it, as the holder's host cannot be asked whether it runs.
    const QDateTime since(QDate(2019, 3, 21), QTime(8, 30, 0));
    QVERIFY(ForeignLockFile::write(env.path(), since));

    InstanceLock lock(env.path());
    QCOMPARE(lock.acquire(), InstanceLock::Result::HeldOnAnotherHost);
    QCOMPARE(lock.holderHost(), ForeignLockFile::Host);
    QCOMPARE(lock.lockedSince(), since);
    QCOMPARE(lock.acquire(), InstanceLock::Result::HeldOnAnotherHost);

    QCOMPARE(lock.takeOver(), InstanceLock::Result::Acquired);
    InstanceLock second(env.path());
    QCOMPARE(second.acquire(), InstanceLock::Result::HeldByOther);
    QCOMPARE(second.holderPid(), QCoreApplication::applicationPid());
}

void tst_InstanceLock::takeOverLeavesALiveLockOfThisHost()
{
    TestEnv env;
    InstanceLock running(env.path());
    QCOMPARE(running.acquire(), InstanceLock::Result::Acquired);
    InstanceLock second(env.path());
    QCOMPARE(second.takeOver(), InstanceLock::Result::HeldByOther);
    QVERIFY(QFile::exists(QDir(env.path()).filePath(u"KVR.lock"_s)));
}

QTEST_GUILESS_MAIN(tst_InstanceLock)
#include "tst_instancelock.moc"
