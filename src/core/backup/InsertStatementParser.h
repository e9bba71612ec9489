#pragma once

#include "core/backup/InsertStatement.h"

#include <QStringView>

// Reads one statement of a backup's statement file. Only the form the backup writes is accepted:
//     INSERT INTO <name> (<name>, …) values (<literal>, …)
// with keywords in any letter case, names bare or in double quotes, and as literals NULL, a
// quoted text (a doubled quote inside stands for one), a number with an optional sign, fraction
// and exponent, or X'…' with hexadecimal digits. Anything else (another statement, a comment,
// a function call, a sub-select, an expression, trailing text) is refused with the words naming
// it. Nothing is ever handed to the database as SQL text: the restore binds the values read here
// into statements of its own.
namespace InsertStatementParser {

struct Result
{
    InsertStatement statement;
    QString refusal; // empty when the statement was read

    bool ok() const { return refusal.isEmpty(); }
};

Result parse(QStringView text);

} // namespace InsertStatementParser
