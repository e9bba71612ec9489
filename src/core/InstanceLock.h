#pragma once

#include <QDateTime>
#include <QLockFile>
#include <QString>

// Keeps a second copy of the program away from the same data folder. The lock file is
// released on a clean exit and taken over when the copy that held it on this host was killed.
// A lock written on another host (a renamed host, a home folder copied from another machine, or a
// folder shared with one) cannot be checked from here, so it is never taken over silently:
// acquire() says so, names the host and the time, and takeOver() takes it when the user says
// that copy is gone.
class InstanceLock
{
public:
    enum class Result
    {
        Acquired,
        HeldByOther,
        HeldOnAnotherHost,
        FolderNotWritable
    };

    explicit InstanceLock(const QString &folder);
    Result acquire();

    // Removes the lock another host left and takes it; the result as acquire() gives it (a copy
    // that took the folder in the meantime makes it HeldByOther again).
    Result takeOver();

    qint64 holderPid() const { return m_holderPid; }
    // The host named in the lock, after HeldByOther or HeldOnAnotherHost.
    QString holderHost() const { return m_holderHost; }
    // When the holder took the lock (the lock file's last write).
    QDateTime lockedSince() const { return m_lockedSince; }

private:
    QString m_folder;
    QLockFile m_lock;
    qint64 m_holderPid = 0;
    QString m_holderHost;
    QDateTime m_lockedSince;
};
