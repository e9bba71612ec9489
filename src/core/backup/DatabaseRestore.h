#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <functional>

class Database;

// Replaces the data with a statement file's rows, in one transaction: every table a backup holds
// is emptied (the Hafez verses stay), the rows are inserted through prepared statements of the
// restore's own (one per table and column list, every value bound), the post-restore upgrade
// runs, the balance totals are built once, and then it commits. Any failure rolls everything
// back: the data stays as it was.
namespace DatabaseRestore {

// Statements done out of the file's total, now and then during the replay.
using Progress = std::function<void(qint64 done, qint64 total)>;

// The start-up password a statement file carries in UserPrivate (its first row), or the one the
// database holds.
struct StartupPassword
{
    QString isPasswordCheck;
    QString pass;

    bool asked() const { return isPasswordCheck == QLatin1String("1") && !pass.isEmpty(); }
    bool operator==(const StartupPassword &) const = default;
};

struct Check
{
    QString refusal; // empty when every statement may be replayed
    qint64 statements = 0;
    bool utf8 = false; // the file had the byte-order mark
    StartupPassword startupPassword;
};

// A file without one row is no backup: an entry left empty, a byte-order mark alone, or blank
// lines. A replay of it would empty every table and report success.
inline const QString NoRowsMessage =
    QStringLiteral("فایل اطلاعات نسخه پشتیبان هیچ ردیفی ندارد؛ آسیب دیده است.");

// The table whose row is the start-up password.
bool isStartupPasswordTable(const QString &table);

// Reads the whole file without changing anything: what a replay would refuse (a statement the
// parser refuses, a row that fails RestoreRowCheck, a file without rows), how many statements it
// holds and the start-up password it carries.
Check check(Database &db, const QByteArray &file);

// What the replay keeps of the data it replaces.
struct Options
{
    // The current start-up password stays (UserPrivate is neither emptied nor filled from the
    // file), unless the user chose the archive's.
    bool keepStartupPassword = true;
};

StartupPassword currentStartupPassword(Database &db);

struct Report
{
    qint64 statements = 0;
    // What the restore did beyond inserting (rows the schema refused, kept in another way), for
    // the error log.
    QStringList notes;
};

// Throws RestoreRefused for a refused statement or row and DbError for any other failure, after
// rolling back. Two budget lines of one year and group: the later one stays. Rows that break
// another unique index of today's schema (two cheques with one number on one account) all stay
// and the index is left out, as the schema upgrade does with such data.
Report replay(Database &db, const QByteArray &file, qint64 total = 0, const Progress &progress = {},
              const Options &options = {});

// A statement file as it inflates: the source hands each piece in order to `take` and throws
// when the file cannot be read whole, which rolls back what the pieces before it inserted.
using PieceTaker = std::function<void(QByteArrayView piece)>;
using PieceSource = std::function<void(const PieceTaker &take)>;

// The same for a file that comes piece by piece: nothing of it is held beyond the statement
// being read.
Report replay(Database &db, const PieceSource &read, qint64 total = 0, const Progress &progress = {},
              const Options &options = {});

} // namespace DatabaseRestore
