#include "core/backup/RestoreSnapshot.h"

#include "calendar/Clock.h"
#include "calendar/SolarHijriCalendar.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "db/UndoJournal.h"

#include "core/LeftToRight.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

#include <algorithm>

QString RestoreSnapshot::folder(const Database &db)
{
    return QFileInfo(db.filePath()).absoluteDir().filePath(QStringLiteral("Snapshots"));
}

QStringList RestoreSnapshot::list(const Database &db)
{
    // The names sort by the moment they were taken.
    return QDir(folder(db)).entryList({QStringLiteral("KVDB-*.db")}, QDir::Files, QDir::Name);
}

namespace {

const QString PartSuffix = QStringLiteral(".part");

// The copy is written under a name that list() does not count, made durable, and only then given
// its own name: a restore killed while copying, or a full disk, never leaves a broken snapshot
// among the five kept.
void writeWhole(Database &db, const QString &path)
{
    const QString part = path + PartSuffix;
    QFile::remove(part);
    try {
        db.exec(QStringLiteral("VACUUM INTO ?"), {part});
    } catch (const DbError &error) {
        QFile::remove(part);
        const bool full = error.cause() == DbError::Cause::DiskFull;
        throw DbError(
            full ? RestoreSnapshot::DiskFullMessage.arg(leftToRightIsolate(QFileInfo(path).absolutePath()))
                 : error.message(),
            QStringLiteral("snapshot ") + path, error.cause());
    }
    QFile copy(part);
    const bool synced = copy.open(QIODevice::ReadWrite) && ::fsync(copy.handle()) == 0;
    copy.close();
    if (!synced || !QFile::rename(part, path)) {
        const QString cause = copy.errorString();
        QFile::remove(part);
        throw DbError(cause, QStringLiteral("snapshot ") + path);
    }
}

} // namespace

QString RestoreSnapshot::take(Database &db)
{
    const QString target = folder(db);
    if (!QDir().mkpath(target))
        throw DbError(QStringLiteral("پوشه %1 ساخته نشد.").arg(leftToRightIsolate(target)),
                      QStringLiteral("snapshot"));
    // What a killed restore left half-written: nothing else writes here, since only a restore
    // takes a snapshot and a restore holds the data folder's lock.
    for (const QString &left :
         QDir(target).entryList({QStringLiteral("KVDB-*.db") + PartSuffix}, QDir::Files))
        QFile::remove(QDir(target).filePath(left));
    const QDateTime now = Clock::now();
    const QString stamp =
        dateToSolarHijriText(now.date()).remove(u'/') + u'-' + now.toString(QStringLiteral("hhmmss"));
    // A number after the moment keeps two snapshots of one second apart and in order: one more
    // than the highest of that second, never a gap left by a removed one.
    const QString prefix = QStringLiteral("KVDB-%1-").arg(stamp);
    int number = 1;
    for (const QString &name : list(db)) {
        if (name.startsWith(prefix))
            number = std::max(number, name.mid(prefix.size()).chopped(3).toInt() + 1);
    }
    const QString path =
        QDir(target).filePath(prefix + QStringLiteral("%1.db").arg(number, 2, 10, QChar(u'0')));
    writeWhole(db, path);

    // The copies a step of undo still puts back stay beyond the five, and so does this one.
    const QStringList needed = UndoJournal::snapshotFiles(db) << path;
    QStringList present = list(db);
    qsizetype excess = present.size() - Kept;
    for (const QString &name : present) {
        const QString file = QDir(target).filePath(name);
        if (excess > 0 && !needed.contains(file)) {
            QFile::remove(file);
            --excess;
        }
    }
    return path;
}
