/*
 * Turns the search criteria into one SELECT over Transactions, and its rows into a result whose
 * sums grow as the rows are read. run() has whereClause() build the condition text together with
 * the list of bound values. The two are matched by position alone, so a new condition must append
 * its values at the same point and in the order of its marks. The accounts named by the text are
 * looked up by a query of their own while the clause is built, before the main query runs.
 */
#include "core/search/TransactionSearch.h"

#include "core/BalanceRule.h"
#include "core/SearchKey.h"
#include "db/DataHelpers.h"
#include "db/Database.h"
#include "db/DerivedTables.h"

#include <QSqlQuery>

namespace {

// "?, ?, ?" for n values.
QString placeholders(qsizetype count)
{
    QStringList marks;
    marks.fill(QStringLiteral("?"), count);
    return marks.join(QStringLiteral(", "));
}

// The accounts whose name or description holds the text: there are a few hundred at most, so
// they are folded here rather than in SQL.
QVariantList accountsNamed(Database &db, const QString &text)
{
    QVariantList ids;
    QSqlQuery query = db.exec(QStringLiteral(R"(SELECT PayeeID, Name, "Desc" FROM Payees)"));
    while (query.next()) {
        // One test for both columns, so an account whose name and description both hold the text
        // is listed once.
        if (searchKeyContains(query.value(1).toString(), text) ||
            searchKeyContains(query.value(2).toString(), text))
            ids.append(query.value(0));
    }
    return ids;
}

// The WHERE clause of the criteria, its values appended to `values` in the order of their marks.
QString whereClause(Database &db, const TransactionSearchCriteria &criteria, QVariantList &values)
{
    QStringList conditions;
    const QString pattern = searchKey(criteria.text);
    // Tested after folding: a text that folds to nothing sets no condition.
    if (!pattern.isEmpty()) {
        // One set of row numbers: the folded titles that hold the text, and the rows of the
        // accounts named by it, each read through its own table or index.
        QString rows = QStringLiteral("SELECT TransId FROM %1 WHERE instr(TitleKey, ?) > 0")
                           .arg(DerivedTables::TransactionTitleKeys);
        values.append(pattern);
        const QVariantList named = accountsNamed(db, criteria.text);
        if (!named.isEmpty()) {
            rows += QStringLiteral(" UNION SELECT TransId FROM Transactions WHERE AccIDPayer IN (%1)"
                                   " UNION SELECT TransId FROM Transactions WHERE AccIdReceiver IN (%1)")
                        .arg(placeholders(named.size()));
            // arg() puts the same marks in both places of %1, so the ids are appended twice. With
            // two named accounts the marks number 1 + 2 + 2 and the values run pattern, a, b, a,
            // b.
            values += named;
            values += named;
        }
        conditions << QStringLiteral("T.TransId IN (%1)").arg(rows);
    }
    // Whether a bound is given counts, not its value: a minimum of 0 is still a condition.
    if (criteria.minAmount) {
        conditions << QStringLiteral("T.TransAmount >= ?");
        values.append(*criteria.minAmount);
    }
    if (criteria.maxAmount) {
        conditions << QStringLiteral("T.TransAmount <= ?");
        values.append(*criteria.maxAmount);
    }
    // Dates are compared as text, which gives date order because they are zero-padded with the
    // year first: 1405/01/09 sorts before 1405/01/10.
    if (!criteria.fromDate.isEmpty()) {
        conditions << QStringLiteral("T.TransDate >= ?");
        values.append(criteria.fromDate);
    }
    if (!criteria.toDate.isEmpty()) {
        conditions << QStringLiteral("T.TransDate <= ?");
        values.append(criteria.toDate);
    }
    if (!criteria.accountIds.isEmpty()) {
        QVariantList ids;
        for (const QString &id : criteria.accountIds)
            ids.append(sqlId(id));
        // The brackets hold the OR together once the conditions are joined with AND.
        conditions << QStringLiteral("(T.AccIDPayer IN (%1) OR T.AccIdReceiver IN (%1))")
                          .arg(placeholders(ids.size()));
        values += ids;
        values += ids;
    }
    if (!criteria.groupCode.isEmpty()) {
        // UNION, unlike UNION ALL, drops codes already found, so groups that are each other's
        // parent end the recursion instead of looping for ever. Both branches hold exactly one
        // mark, for the single value appended after them.
        if (criteria.withSubGroups) {
            conditions << QStringLiteral(
                R"(T.GrpCode IN (WITH RECURSIVE Tree(Code) AS (SELECT ? UNION SELECT G2.GrpCode FROM "Groups" G2 JOIN Tree ON G2.Parent = Tree.Code) SELECT Code FROM Tree))");
        } else {
            conditions << QStringLiteral("T.GrpCode = ?");
        }
        values.append(sqlId(criteria.groupCode));
    }
    // Tags and family members are stored as text.
    const QList<QPair<QString, QString>> textColumns = {{QStringLiteral("T.TagId"), criteria.tagId},
                                                        {QStringLiteral("T.FamilyId"), criteria.familyId}};
    for (const auto &[column, value] : textColumns) {
        if (value.isEmpty())
            continue;
        conditions << column + QStringLiteral(" = ?");
        values.append(value);
    }
    if (criteria.type) {
        conditions << QStringLiteral("T.TransType = ?");
        values.append(TransactionTypeCode::stored(*criteria.type));
    }
    // An unset judgement is unequal to Unjudged and fails the next test as well, so it adds no
    // condition. coalesce() is needed because NULL NOT IN (...) is not true in SQL, which would
    // lose the rows that hold no value.
    if (criteria.judgement == Judgement::Unjudged) {
        // Whatever does not read as a judgement (JudgementCode) is none.
        conditions << QStringLiteral("coalesce(T.KharjType, '') NOT IN (?, ?)");
        values << JudgementCode::stored(Judgement::Necessary) << JudgementCode::stored(Judgement::Extra);
    } else if (criteria.judgement) {
        conditions << QStringLiteral("T.KharjType = ?");
        values.append(JudgementCode::stored(*criteria.judgement));
    }
    // Without conditions the clause is empty and the search returns every transaction.
    return conditions.isEmpty() ? QString()
                                : QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
}

} // namespace

TransactionSearchResult TransactionSearch::run(Database &db, const TransactionSearchCriteria &criteria)
{
    QVariantList values;
    // Must come before the query is run, as it also fills values.
    const QString where = whereClause(db, criteria, values);
    // The left joins keep a transaction whose account or group has no row of its own; its name or
    // title is then empty.
    QSqlQuery query = db.exec(
        QStringLiteral(R"(SELECT T.TransId, T.TransDate, T.AccIDPayer, T.AccIdReceiver, P.Name, R.Name,
       T.GrpCode, G.GrpTitle, T.TransAmount, T.TransTitle, T.TransType, T.TransAmount2
  FROM Transactions T
  LEFT JOIN Payees P ON P.PayeeID = T.AccIDPayer
  LEFT JOIN Payees R ON R.PayeeID = T.AccIdReceiver
  LEFT JOIN "Groups" G ON G.GrpCode = T.GrpCode)") +
            where + QStringLiteral(" ORDER BY T.TransDate, T.TransId"),
        values);
    TransactionSearchResult result;
    while (query.next()) {
        FoundTransaction row;
        row.transId = query.value(0).toLongLong();
        row.date = query.value(1).toString();
        row.payerId = sqlValueText(query.value(2));
        row.receiverId = sqlValueText(query.value(3));
        row.payerName = query.value(4).toString();
        row.receiverName = query.value(5).toString();
        row.groupCode = sqlValueText(query.value(6));
        row.groupTitle = query.value(7).toString();
        if (!query.value(11).isNull())
            row.receivedAmount = query.value(11).toDouble();
        // The payer's side wins when both accounts are searched for. A row from 3 to 7 with 1000
        // paid and 20 received counts as 20 in a search for 7, but as 1000 in one for 3, for both,
        // or without accounts.
        const bool receiverSide = !criteria.accountIds.isEmpty() &&
                                  criteria.accountIds.contains(row.receiverId) &&
                                  !criteria.accountIds.contains(row.payerId);
        row.amount =
            BalanceRule::sideAmount(receiverSide ? BalanceRule::Side::Receiver : BalanceRule::Side::Payer,
                                    query.value(8).toDouble(), row.receivedAmount);
        row.title = query.value(9).toString();
        row.type = TransactionTypeCode::read(query.value(10));
        if (row.type == TransactionType::Payment)
            result.payments += row.amount;
        else if (row.type == TransactionType::Receipt)
            result.receipts += row.amount;
        result.rows.append(row);
    }
    return result;
}
