#include "core/InstanceLock.h"

#include <QDir>

InstanceLock::InstanceLock(const QString &folder)
    : m_folder(folder), m_lock(QDir(folder).filePath(QStringLiteral("KVR.lock")))
{
    // A lock whose holder is alive is never considered stale, however old.
    m_lock.setStaleLockTime(0);
}

InstanceLock::Result InstanceLock::acquire()
{
    if (m_lock.tryLock(0))
        return Result::Acquired;
    if (m_lock.error() == QLockFile::LockFailedError) {
        QString host, app;
        m_lock.getLockInfo(&m_holderPid, &host, &app);
        return Result::HeldByOther;
    }
    return Result::FolderNotWritable;
}
