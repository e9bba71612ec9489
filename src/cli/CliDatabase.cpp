#include "cli/CliDatabase.h"

#include "cli/CliIo.h"
#include "core/DataFolder.h"
#include "db/DbError.h"
#include "db/Schema.h"

#include <QFile>

namespace {
bool &takeOverForeignLock()
{
    static bool takeOver = false;
    return takeOver;
}
} // namespace

void CliDatabase::setTakeOverForeignLock(bool takeOver)
{
    takeOverForeignLock() = takeOver;
}

bool CliDatabase::takeLock(CliIo &io)
{
    const QString folder = dataFolder();
    m_lock = std::make_unique<InstanceLock>(folder);
    InstanceLock::Result locked = m_lock->acquire();
    if (locked == InstanceLock::Result::HeldOnAnotherHost && takeOverForeignLock())
        locked = m_lock->takeOver();
    switch (locked) {
    case InstanceLock::Result::Acquired:
        return true;
    case InstanceLock::Result::HeldByOther:
        io.err() << LockedMessage << '\n';
        return false;
    case InstanceLock::Result::HeldOnAnotherHost:
        io.err() << foreignLockMessage(m_lock->holderHost(), m_lock->lockedSince()) << '\n';
        return false;
    case InstanceLock::Result::FolderNotWritable:
        io.err() << FolderNotWritableMessage.arg(folder) << '\n';
        return false;
    }
    return false;
}

bool CliDatabase::open(Access access, CliIo &io)
{
    const QString path = databaseFilePath();
    const bool writes = access == Access::Write || !QFile::exists(path) ||
                        Database::fileSchemaVersion(path) < currentSchemaVersion();
    if (writes && !takeLock(io))
        return false;
    try {
        m_db.open(path);
    } catch (const DbError &error) {
        io.err() << OpenFailedMessage.arg(error.message()) << '\n';
        return false;
    }
    return true;
}
