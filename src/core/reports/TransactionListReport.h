#pragma once

#include <QList>
#include <QString>

class Database;

// The three reports that list transactions of one kind of expense, of one family member or with
// one tag. Every type of transaction is listed: an income or a transfer that carries the member,
// the tag or the kind is part of the report too.
namespace TransactionListReport {

enum class Filter
{
    ExtraExpenses,     // Judgement::Extra, "خرج های اضافه"
    NecessaryExpenses, // Judgement::Necessary, "خرج های صحیح"
    FamilyMember,      // FamilyId = the chosen member
    Tag,               // TagId = the chosen tag
};

// One transaction with the names of its payer, receiver and group; a name whose row no longer
// exists is empty.
struct Row
{
    qint64 transId = 0;
    QString transDate;
    QString payerName;
    QString receiverName;
    QString transTitle;
    QString groupTitle;
    double transAmount = 0;
};

struct Result
{
    QList<Row> rows; // date order, ties by TransId
    double total = 0;
};

// The rows of the filter dated from dateFrom to dateTo (both included). `id` is the member's or
// the tag's id and is ignored for the two kinds of expense. Throws DbError.
Result load(Database &db, Filter filter, const QString &id, const QString &dateFrom, const QString &dateTo);

} // namespace TransactionListReport
