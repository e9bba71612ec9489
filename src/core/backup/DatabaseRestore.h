#pragma once

#include <QByteArray>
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

struct Check
{
    QString refusal; // empty when every statement may be replayed
    qint64 statements = 0;
    bool utf8 = false; // the file had the byte-order mark
};

// Reads the whole file without changing anything: what a replay would refuse, and how many
// statements it holds.
Check check(Database &db, const QByteArray &file);

struct Report
{
    qint64 statements = 0;
    // What the restore did beyond inserting (rows the schema refused, kept in another way), for
    // the error log.
    QStringList notes;
};

// Throws RestoreRefused for a refused statement and DbError for any other failure, after
// rolling back. Two budget lines of one year and group: the later one stays. Rows that break
// another unique index of today's schema (two cheques with one number on one account) all stay
// and the index is left out, as the schema upgrade does with such data.
Report replay(Database &db, const QByteArray &file, qint64 total = 0, const Progress &progress = {});

} // namespace DatabaseRestore
