#pragma once

#include <QList>
#include <QString>

class Database;

// The income or the expense transactions of a period, group by group in the order of the group
// tree: each top-level group, then its sub-groups, by code. A group is known by its code, so two
// sub-groups with the same title under different parents stay two groups.
//
// Each row carries the amount the report adds up, in rials (an amount of another unit at its
// price on its date, nothing without one): a payment of an expense group, a receipt of
// an income group, and a transfer that carries a group of the kind once, with its amount. A row
// that would add nothing (an income carrying an expense group, or the other side of such a
// transfer) is not listed. A transaction without a group is never in the report.
namespace GroupReport {

enum class Kind
{
    Expense, // group type "0", payments
    Income,  // group type "1", receipts
};

// "گزارش از هزينه ها به تفكيك گروه" or "گزارش از درآمد ها به تفكيك گروه", the window's caption and
// the report's name.
QString caption(Kind kind);
// The group type of the kind ("0" or "1").
QString groupType(Kind kind);

struct Row
{
    qint64 transId = 0;
    QString transDate;
    QString payerName;
    QString receiverName;
    QString transTitle;
    double amount = 0;
};

struct Section
{
    QString grpCode;
    QString path;    // groupPath of the code: "parent/sub"
    QList<Row> rows; // date order, ties by TransId
    double total = 0;
};

struct Result
{
    QList<Section> sections;
    double total = 0;
    // Said under the report when it counted amounts of other units at their prices
    // (RialAmount::note); empty when every amount was in rials.
    QString pricesNote;

    bool isEmpty() const { return sections.isEmpty(); }
};

// With a chosen group (its code), that group and its direct sub-groups; with none, every group
// of the kind. Throws DbError.
Result load(Database &db, Kind kind, const QString &chosenCode, const QString &dateFrom,
            const QString &dateTo);

} // namespace GroupReport
