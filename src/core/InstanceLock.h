#pragma once

#include <QLockFile>
#include <QString>

// Keeps a second copy of the program away from the same data folder. The lock file is
// released on a clean exit and taken over when the copy that held it was killed.
class InstanceLock
{
public:
    enum class Result { Acquired, HeldByOther, FolderNotWritable };

    explicit InstanceLock(const QString &folder);
    Result acquire();
    qint64 holderPid() const { return m_holderPid; }

private:
    QString m_folder;
    QLockFile m_lock;
    qint64 m_holderPid = 0;
};
