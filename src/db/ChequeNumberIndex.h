#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class Database;

// The rule that no bank account has two cheques with the same number, kept by a unique index on
// Checks (ChkAccId, ChkNo). Data written before the index existed may break the rule: such a
// database keeps its cheques as they are, goes without the index, and the error log names every
// number used twice, so that the user can find and mend them. Cheque writers check the number
// themselves (Cheques::validate), with or without the index.
namespace ChequeNumberIndex {

inline const QString IndexName = QStringLiteral("ixChecksAccountNumber");

struct Duplicate
{
    QString accountId;
    QString chequeNo;
    QStringList chequeIds; // in key order
};

// Every (account, number) held by more than one cheque, by account and number. Throws DbError.
QList<Duplicate> duplicates(Database &db);

// The schema step: creates the unique index when no number is used twice and returns nothing;
// otherwise leaves it out and returns the duplicates, for the caller to log once its
// transaction is committed. Throws DbError.
QList<Duplicate> createUnlessDuplicated(Database &db);

// The error log line of a duplicate: the account, the number and the cheques that share it.
QString logMessage(const Duplicate &duplicate);

// Appends one line per duplicate to the error log (logSchemaFaults), with the caption empty:
// the upgrade runs before any window. A log that cannot be written falls back to standard error
// and never stops the program from opening its data.
void logDuplicates(const QList<Duplicate> &duplicates);

} // namespace ChequeNumberIndex
