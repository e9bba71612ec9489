#pragma once

#include "core/backup/StatementWriter.h"

#include <QString>

class Database;

// Taking a backup: the statement file of every table but the Hafez verses, zipped into
// "B<YYMMDD>-<hhmmss>.brf.zip" in the chosen folder, with the description as the archive's
// comment. Without a password of the user's own the entry is encrypted the traditional way with
// DatabasePassword, which the earlier program reads too; with one, AES-256 with it.
//
// The statement file is written in a private temporary folder (never beside the archive) and
// removed with it, whatever happens; libzip writes the archive under a temporary name and
// renames it when complete. A failure therefore leaves neither a statement file nor a
// half-written archive.
namespace BackupWriter {

struct Request
{
    QString folder;
    QString description;
    QString password; // empty: DatabasePassword with traditional encryption
};

struct Result
{
    QString statementPath; // the folder and the statement file's name, as the message shows it
    QString archivePath;   // statementPath + ".zip"
};

// Throws DbError (a missing folder, a failed read, a failed write).
Result create(Database &db, const Request &request, const StatementWriter::Progress &progress = {});

} // namespace BackupWriter
