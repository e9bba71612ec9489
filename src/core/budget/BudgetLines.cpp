/*
 * Checks, saves and deletes a group's line in a budget year. saveLine() puts its input through
 * validateLine() before it opens a transaction, so refused input touches nothing. Both writers
 * build the transaction's step name from the group's title.
 */
#include "core/budget/BudgetLines.h"

#include "core/StepName.h"
#include "core/WriteChecks.h"
#include "core/budget/BudgetPeriod.h"
#include "core/reference/Groups.h"
#include "db/DataHelpers.h"
#include "db/Database.h"

namespace BudgetLines {

ValidationResult validateLine(const QString &budgetType, double amount)
{
    // The period is checked first, so a line that lacks both period and amount reports the period.
    if (!BudgetPeriod::isPeriod(budgetType))
        return ValidationResult::failure(PeriodField, PeriodMissingMessage);
    // Written as a negation so that NaN fails too; a test for amount <= 0 would let it through.
    if (!(amount > 0))
        return ValidationResult::failure(AmountField, AmountMissingMessage);
    return WriteChecks::checkAmount(amount, AmountField);
}

void saveLine(Database &db, const QString &bgyId, const QString &grpCode, const QString &budgetType,
              double amount)
{
    WriteChecks::enforce(validateLine(budgetType, amount));
    DbTransaction transaction(db,
                              stepName(QStringLiteral("ذخیرهٔ بودجهٔ گروه"), Groups::groupTitle(db, grpCode)));
    const QVariantMap key{{QStringLiteral(":Year"), sqlId(bgyId)},
                          {QStringLiteral(":Group"), sqlId(grpCode)}};
    // Removes whatever lines the group has in that year, or none. The insert shares the
    // transaction, so if it fails the old line is not lost.
    db.exec(QStringLiteral("Delete From Budget Where bgyId = :Year And GrpId = :Group"), key);
    QVariantMap values = key;
    values.insert(QStringLiteral(":Type"), budgetType);
    values.insert(QStringLiteral(":Value"), amount);
    db.exec(QStringLiteral("Insert Into Budget (bgyId, GrpId, BudgetType, BudgetValue) "
                           "Values (:Year, :Group, :Type, :Value)"),
            values);
    transaction.commit();
}

void deleteLine(Database &db, const QString &bgyId, const QString &grpCode)
{
    DbTransaction transaction(db,
                              stepName(QStringLiteral("حذف بودجهٔ گروه"), Groups::groupTitle(db, grpCode)));
    // A group without a line matches no row, and the call still succeeds.
    db.exec(QStringLiteral("Delete From Budget Where bgyId = ? And GrpId = ?"),
            {sqlId(bgyId), sqlId(grpCode)});
    transaction.commit();
}

} // namespace BudgetLines
