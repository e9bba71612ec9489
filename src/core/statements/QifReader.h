#pragma once

#include "core/statements/StatementEntry.h"

#include <QList>
#include <QString>

// The QIF interchange format other money programs export: "!Type:Bank" (Cash, CCard, Oth A,
// Oth L) lists of records of one-letter fields (D date, T or U amount, P payee, M memo,
// L category, N number) each ended by "^", and "!Account" blocks naming the account the lists
// after them belong to. Lists of categories, classes and memorised records carry no movements
// and are passed over; a split's own lines (S, E, $) are left to its total.
namespace QifReader {

struct Account
{
    QString name; // empty for a file without "!Account" blocks
    QString type;
    QList<StatementEntry> entries;
};

// Every account with a movement, in the file's order. Throws StatementRefused for text with
// no "!Type:" header: another kind of file.
QList<Account> read(const QString &text);

} // namespace QifReader
