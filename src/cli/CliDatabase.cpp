/*
 * Opens the data folder's database for a command, deciding first whether the run may change the
 * file and so needs the instance lock. open makes that decision and calls takeLock before it
 * touches the database for writing. The lock stays in m_lock as long as the CliDatabase lives, and
 * m_db, declared after it, is destroyed first.
 */
#include "cli/CliDatabase.h"

#include "cli/CliIo.h"
#include "core/DataFolder.h"
#include "db/DbError.h"
#include "db/Schema.h"

#include <QFile>

namespace {
// One flag for the whole process, so setTakeOverForeignLock must run before open to have an
// effect.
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
    // Only a lock from another host can be taken over; one reported as HeldByOther is refused
    // whatever the flag says. The result of the takeover goes through the same switch.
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
    bool writes = access == Access::Write || !QFile::exists(path);
    if (!writes) {
        int version = Database::fileSchemaVersion(path);
        if (version == Database::FileBusy) {
            // A writer holds the file, most likely a restore replaying its archive: a reader waits
            // for it and says so, rather than mistaking the lock for an old file and asking for
            // the instance lock the restore holds.
            io.err() << WaitingMessage << Qt::endl;
            version = Database::fileSchemaVersion(path, ReaderPatienceMs);
            if (version == Database::FileBusy) {
                io.err() << Database::BusyMessage << '\n';
                return false;
            }
        }
        writes = version < currentSchemaVersion();
    }
    if (writes && !takeLock(io))
        return false;
    try {
        m_db.open(path, writes ? Database::ScriptBusyTimeoutMs : ReaderPatienceMs);
    } catch (const DbError &error) {
        io.err() << OpenFailedMessage.arg(error.message()) << '\n';
        return false;
    }
    return true;
}
