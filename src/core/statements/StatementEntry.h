#pragma once

#include <QString>

// One movement as a file states it, before its date and amount are read: the texts of a
// statement row's mapped columns, of a QIF record's fields or of an OFX transaction.
struct StatementEntry
{
    int line = 0; // where it began in the file, from 1
    QString text; // the row or the record as it stood, shown beside a skip reason
    QString date;
    QString amount; // signed: a minus for money out
    QString debit;  // or money out and money in apart
    QString credit;
    QString balance;
    QString description;
    QString memo;
    QString category; // QIF "Parent:Child"
    QString reference;
};
