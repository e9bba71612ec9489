#pragma once

#include <QList>
#include <QString>

class Database;

// What still refers to an account or a group: the one question behind every delete rule of the
// reference data. Each kind of reference is one entry of a table in References.cpp (a table, the
// condition that names the id, and the words for it), so that the cheque, cheque-book, loan,
// instalment and budget tables join the rules with one line each when they are built.
namespace References {

enum class Subject
{
    Account, // Payees.PayeeID
    Group,   // Groups.GrpCode
};

// One kind of row that refers to the subject, and how many such rows there are.
struct Reference
{
    QString table;
    QString what; // the words for one such row, as the refusal shows them ("تراکنش")
    qint64 count = 0;
};

struct Report
{
    QList<Reference> references; // only kinds with at least one row

    bool isEmpty() const { return references.isEmpty(); }
    qint64 total() const;
    // "3 تراکنش، 1 زیرگروه"; empty when nothing refers.
    QString summary() const;
};

inline const QString InUseMessage =
    QStringLiteral("به دلیل استفاده شدن این رکورد در جداول دیگر، عملیات حذف امکان پذیر نیست!");

// Everything that refers to the id. An account's own opening balance (the transaction linked
// through PayeeTrans) is part of the account, not a reference to it: it goes with the account.
// Throws DbError.
Report whatRefersTo(Database &db, Subject subject, const QString &id);

// InUseMessage and, on a second line, what still refers and how many; empty for an empty report.
QString refusalMessage(const Report &report);

} // namespace References
