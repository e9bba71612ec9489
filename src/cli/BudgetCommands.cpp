#include "cli/BudgetCommands.h"

#include "calendar/ShortYear.h"
#include "cli/CliDatabase.h"
#include "cli/CliIo.h"
#include "cli/CliText.h"
#include "cli/CommandRegistry.h"
#include "core/budget/BudgetSheet.h"
#include "core/budget/BudgetYears.h"
#include "db/DbError.h"

#include <optional>

namespace {

const QString Synopsis = QStringLiteral("budget YEAR");

QString optionalAmount(const std::optional<double> &amount)
{
    return amount ? CliText::plainAmount(*amount) : QString();
}

// One line per expense group of the year's budget, in group-code order: GrpCode, the group's
// path, BudgetType (empty without a line), Amount, Estimate (empty without a line), Used and
// Remain, both counting a parent's sub-groups as the window does. A year that has no budget is
// refused; a budget without expense groups prints nothing and ends with the status of an empty
// result.
int printBudget(const QStringList &arguments, CliIo &io)
{
    if (arguments.size() != 1) {
        io.err() << CliText::usage(Synopsis) << '\n';
        return CommandRegistry::UsageError;
    }
    const std::optional<int> year = BudgetYears::completeYear(arguments.first(), currentYear(true));
    if (!year) {
        io.err() << CliText::invalidYear(arguments.first()) << '\n';
        return CommandRegistry::InvalidInput;
    }
    const QString yearText = QString::number(*year);
    try {
        CliDatabase database;
        if (!database.open(CliDatabase::Access::Read, io))
            return CommandRegistry::InvalidInput;
        const QString bgyId = BudgetYears::findYear(database.db(), yearText);
        if (bgyId.isEmpty()) {
            io.err() << QStringLiteral("برای سال %1 بودجه ای ایجاد نشده است").arg(yearText) << '\n';
            return CommandRegistry::InvalidInput;
        }
        const QList<BudgetRow> rows = BudgetSheet::load(database.db(), bgyId, yearText);
        for (const BudgetRow &row : rows) {
            io.out() << row.grpCode << '\t' << CliText::field(row.grpTitle) << '\t'
                     << (row.hasLine() ? row.budgetType : QString()) << '\t'
                     << CliText::plainAmount(row.amount) << '\t' << optionalAmount(row.estimate) << '\t'
                     << CliText::plainAmount(row.usedWithSubgroups) << '\t'
                     << CliText::plainAmount(row.remain()) << '\n';
        }
        return rows.isEmpty() ? CommandRegistry::EmptyResult : CommandRegistry::Success;
    } catch (const DbError &error) {
        io.err() << error.message() << '\n';
    }
    return CommandRegistry::InvalidInput;
}

} // namespace

void registerBudgetCommands(CommandRegistry &registry)
{
    registry.add(
        {QStringLiteral("budget"), QStringLiteral("YEAR"),
         QStringLiteral("the budget of YEAR (Solar Hijri, \"05\" is 1405), one line per expense group in "
                        "code order, tab-separated: GrpCode, group path, BudgetType, Amount, Estimate, "
                        "Used and Remain (with sub-groups); exit 1 when the year has no expense group"),
         printBudget});
}
