#include "core/backup/RestoreSnapshot.h"

#include "calendar/Clock.h"
#include "calendar/SolarHijriCalendar.h"
#include "db/Database.h"
#include "db/DbError.h"

#include <QDir>
#include <QFileInfo>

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

QString RestoreSnapshot::take(Database &db)
{
    const QString target = folder(db);
    if (!QDir().mkpath(target))
        throw DbError(QStringLiteral("پوشه %1 ساخته نشد.").arg(target), QStringLiteral("snapshot"));
    const QDateTime now = Clock::now();
    const QString stamp =
        DateToSolarHijriText(now.date()).remove(u'/') + u'-' + now.toString(QStringLiteral("hhmmss"));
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
    db.exec(QStringLiteral("VACUUM INTO ?"), {path});

    QStringList present = list(db);
    while (present.size() > Kept)
        QFile::remove(QDir(target).filePath(present.takeFirst()));
    return path;
}
