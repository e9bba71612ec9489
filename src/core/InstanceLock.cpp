#include "core/InstanceLock.h"

#include <QDir>
#include <QFileInfo>
#include <QSysInfo>

namespace {
const QString LockFileName = QStringLiteral("KVR.lock");
}

InstanceLock::InstanceLock(const QString &folder)
    : m_folder(folder), m_lock(QDir(folder).filePath(LockFileName))
{
    // A lock whose holder is alive is never considered stale, however old.
    m_lock.setStaleLockTime(0);
}

InstanceLock::Result InstanceLock::acquire()
{
    if (m_lock.tryLock(0))
        return Result::Acquired;
    if (m_lock.error() != QLockFile::LockFailedError)
        return Result::FolderNotWritable;
    QString app;
    m_lock.getLockInfo(&m_holderPid, &m_holderHost, &app);
    m_lockedSince = QFileInfo(QDir(m_folder).filePath(LockFileName)).lastModified();
    // QLockFile checks whether the holder still runs only for a lock of this host: a lock of
    // another host it keeps for ever.
    if (!m_holderHost.isEmpty() && m_holderHost != QSysInfo::machineHostName())
        return Result::HeldOnAnotherHost;
    return Result::HeldByOther;
}

InstanceLock::Result InstanceLock::takeOver()
{
    // Only a lock of another host is removed: one of this host whose holder runs stays.
    if (const Result now = acquire(); now != Result::HeldOnAnotherHost)
        return now;
    m_lock.removeStaleLockFile();
    return acquire();
}
