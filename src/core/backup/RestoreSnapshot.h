#pragma once

#include <QString>
#include <QStringList>

class Database;

// A copy of the database taken just before a restore replaces the data or every transaction is
// deleted, so that restoring the wrong archive or deleting by mistake can be undone: the folder
// "Snapshots" beside the database file holds the last five, named "KVDB-" + the Solar Hijri date
// as YYYYMMDD + "-" + hhmmss + "-" + a two-digit number (01 unless one was taken in the same
// second) + ".db". Copying one of them over KVDB.db while the program is closed brings that state
// back.
namespace RestoreSnapshot {

inline constexpr int Kept = 5;
inline const QString DiskFullMessage =
    QStringLiteral("فضای خالی دیسک برای نسخه پیش از دریافت در %1 کافی نیست؛ اطلاعات تغییری نکرد.");

QString folder(const Database &db);

// Writes the copy with SQLite's VACUUM INTO (a consistent copy of the open file, taken outside
// any transaction) under a temporary name beside it, syncs it and renames it, removes all but the
// newest five (keeping besides those any copy a step of undo puts back, UndoJournal.h), and
// returns the copy's path. Throws DbError (DiskFullMessage when the disk is
// full); a failure leaves no file behind.
QString take(Database &db);

// The snapshots present, oldest first.
QStringList list(const Database &db);

} // namespace RestoreSnapshot
