#pragma once

#include "core/ValidationResult.h"

#include <QList>
#include <QString>

class Database;

// The statement of one account over a period: the account's ledger for the range (the same rows
// and the same balance rule), opened by the balance before the range when that is not 0, with
// the running balance on every row. Its last balance is therefore the ledger's closing balance.
namespace AccountStatementReport {

// Field names a validation failure points at.
inline const QString AccountField = QStringLiteral("Account");
inline const QString DateFromField = QStringLiteral("DateFrom");
inline const QString DateToField = QStringLiteral("DateTo");

// "مانده حساب تا تاريخ: " followed by the first date of the range.
QString openingTitle(const QString &dateFrom);

struct Row
{
    bool opening = false; // the balance before the range: no date, names, paid or received
    qint64 transId = 0;
    QString transDate;
    QString payerName;
    QString receiverName;
    QString transTitle;
    QString groupTitle;
    double dbAmount = 0; // paid
    double crAmount = 0; // received
    double balance = 0;  // the account's balance after this row
};

struct Result
{
    double opening = 0;
    QList<Row> rows; // the opening row (when there is one) first, then date order, ties by TransId
    double dbTotal = 0;
    double crTotal = 0;

    // No transaction in the range: the report has nothing to show, whatever the opening balance.
    bool isEmpty() const { return rows.isEmpty(); }
};

// An account must be chosen, then both dates given; the first failure only.
ValidationResult validate(const QString &accountId, const QString &dateFrom, const QString &dateTo);

// Throws DbError.
Result load(Database &db, const QString &accountId, const QString &dateFrom, const QString &dateTo);

} // namespace AccountStatementReport
