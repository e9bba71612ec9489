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

// What a statement holds before its values: its text up to and with the "(" that opens them, and
// the table and columns it names.
struct Head
{
    QString text;
    QString table;
    QStringList columns;
};

// `last`, when given, is the head of the statement read before and becomes this one's: a file
// holds its rows table after table with one column list each, so the head of nearly every
// statement is the one before's, and a statement that starts with the same text is read from its
// values on.
Result parse(QStringView text, Head *last = nullptr);

} // namespace InsertStatementParser
