#pragma once

#include "db/DbError.h"

// A statement file that the restore will not replay: the message names the statement and what
// was refused. Nothing has been changed when it is thrown (the restore's transaction rolls back).
class RestoreRefused : public DbError
{
public:
    explicit RestoreRefused(const QString &message) : DbError(message, QStringLiteral("restore refused")) {}
};
