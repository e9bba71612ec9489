/*
 * Turns an account's ledger for a date range into printable statement rows. validate() names the
 * first missing input and its field; load() does not call it, so callers run it beforehand. load()
 * takes the opening and running balances from loadLedger() as they are and sums only the paid and
 * received columns itself.
 */
#include "core/reports/AccountStatementReport.h"

#include "core/ledger/Ledger.h"
#include "core/reports/ReportTexts.h"

namespace AccountStatementReport {

QString openingTitle(const QString &dateFrom)
{
    return QStringLiteral("مانده حساب تا تاریخ: ") + dateFrom;
}

ValidationResult validate(const QString &accountId, const QString &dateFrom, const QString &dateTo)
{
    if (accountId.trimmed().isEmpty())
        return ValidationResult::failure(AccountField, ReportTexts::ChooseAccountMessage);
    if (dateFrom.trimmed().isEmpty())
        return ValidationResult::failure(DateFromField, ReportTexts::ChooseDateRangeMessage);
    if (dateTo.trimmed().isEmpty())
        return ValidationResult::failure(DateToField, ReportTexts::ChooseDateRangeMessage);
    return ValidationResult::success();
}

Result load(Database &db, const QString &accountId, const QString &dateFrom, const QString &dateTo)
{
    const Ledger ledger = loadLedger(db, accountId, dateFrom, dateTo);
    Result result;
    result.opening = ledger.opening;
    // Leaves before the opening row is added, since isEmpty() looks only at rows; the opening
    // balance is still returned.
    if (ledger.rows.isEmpty())
        return result;
    if (ledger.opening != 0) {
        Row opening;
        opening.opening = true;
        opening.transTitle = openingTitle(dateFrom);
        opening.balance = ledger.opening;
        result.rows.append(opening);
    }
    for (const LedgerRow &line : ledger.rows) {
        Row row;
        row.transId = line.transId;
        row.transDate = line.transDate;
        row.payerName = line.payerName;
        row.receiverName = line.receiverName;
        row.transTitle = line.transTitle;
        row.groupTitle = line.grpTitle;
        row.dbAmount = line.dbAmount;
        row.crAmount = line.crAmount;
        row.balance = line.runningBalance;
        // The opening row was appended outside this loop, so the totals cover only transactions
        // within the range.
        result.dbTotal += row.dbAmount;
        result.crTotal += row.crAmount;
        result.rows.append(row);
    }
    return result;
}

} // namespace AccountStatementReport
