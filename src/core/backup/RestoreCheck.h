#pragma once

#include "core/backup/DatabaseRestore.h"
#include "core/backup/RestoreCatalog.h"
#include "core/backup/RestoreRowCheck.h"
#include "core/backup/RestoreScript.h"

#include <QByteArrayView>

class Database;

// DatabaseRestore::check for a statement file that comes piece by piece, as its archive entry
// inflates: each piece is read as it comes and none is kept, so the check holds the statement
// being read and the keys the references need, never the file. Nothing changes in the database.
class RestoreCheck
{
public:
    explicit RestoreCheck(Database &db);
    RestoreCheck(const RestoreCheck &) = delete;
    RestoreCheck &operator=(const RestoreCheck &) = delete;

    // Once a statement is refused the pieces after it are not read.
    void take(QByteArrayView piece);
    // After the last piece: what the replay would refuse, the statements and the start-up password.
    DatabaseRestore::Check finish();

private:
    void readRows();

    const RestoreCatalog m_catalog;
    RestoreScript m_script;
    RestoreRowCheck m_rows;
    RestoreScript::Row m_row;
    DatabaseRestore::Check m_result;
    bool m_passwordRead = false;
};
