#pragma once

#include "core/backup/StatementWriter.h"

#include <QString>

class Database;

// Taking a backup: the statement file of every table but the Hafez verses, zipped into
// "B<YYMMDD>-<hhmmss>.brf.zip" in the chosen folder, with the description as the archive's
// comment. Without a password of the user's own the entry is encrypted the traditional way with
// databasePassword, which the earlier program reads too; with one, AES-256 with it.
//
// The statement file goes into the archive as it is read from the database, encrypted on the
// way: it is never written anywhere in plain text, so a backup that is killed leaves no copy of
// the data behind. libzip writes the archive under a temporary name and renames it when complete,
// so a failure leaves no half-written archive either; the temporary file of a backup that was
// killed is removed by the next backup to the folder (BackupLeftovers).
namespace BackupWriter {

inline const QString MissingFolderMessage = QStringLiteral("پوشه «%1» وجود ندارد.");

struct Request
{
    QString folder;
    QString description;
    QString password; // empty: databasePassword with traditional encryption
};

struct Result
{
    QString statementPath; // the folder and the statement file's name (the archive's entry)
    QString archivePath;   // statementPath + ".zip"
};

// Throws DbError (a missing or read-only folder, a failed read, a failed write, a full disk).
Result create(Database &db, const Request &request, const StatementWriter::Progress &progress = {});

} // namespace BackupWriter
