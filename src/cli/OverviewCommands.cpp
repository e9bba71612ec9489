#include "cli/OverviewCommands.h"

#include "calendar/Clock.h"
#include "calendar/SolarHijriCalendar.h"
#include "cli/CliDatabase.h"
#include "cli/CliDates.h"
#include "cli/CliIo.h"
#include "cli/CliText.h"
#include "cli/CommandRegistry.h"
#include "core/AsciiDigits.h"
#include "core/overview/Overview.h"
#include "db/DbError.h"

namespace {

const QString Synopsis = QStringLiteral("overview [DATE]");

void printOverview(const Overview::Result &overview, CliIo &io)
{
    for (const OverviewAccount &account : overview.standing.accounts)
        io.out() << "account\t" << account.accountId << '\t' << CliText::field(account.name) << '\t'
                 << OverviewKinds::code(account.kind) << '\t' << CliText::plainAmount(account.balance)
                 << '\n';
    for (int kind = 0; kind < OverviewKinds::Count; ++kind)
        io.out() << "total\t" << OverviewKinds::code(OverviewKind(kind)) << '\t'
                 << CliText::plainAmount(overview.standing.total(OverviewKind(kind))) << '\n';
    io.out() << "net\t" << CliText::plainAmount(overview.standing.net) << '\n';
    io.out() << "month\tincome\t" << CliText::plainAmount(overview.month.income) << '\n';
    io.out() << "month\texpense\t" << CliText::plainAmount(overview.month.expense) << '\n';
    for (const OverviewDue &due : overview.coming)
        io.out() << "due\t" << due.date << '\t' << Overview::dueCode(due.kind) << '\t'
                 << CliText::field(due.title) << '\t' << CliText::plainAmount(due.amount) << '\n';
}

int runOverview(const QStringList &arguments, CliIo &io)
{
    if (arguments.size() > 1) {
        io.err() << CliText::usage(Synopsis) << '\n';
        return CommandRegistry::UsageError;
    }
    const std::optional<QString> date = CliDates::firstOrToday(arguments, io);
    if (!date)
        return CommandRegistry::InvalidInput;
    try {
        CliDatabase database;
        if (!database.open(CliDatabase::Access::Read, io))
            return CommandRegistry::InvalidInput;
        printOverview(Overview::build(database.db(), *date), io);
        return CommandRegistry::Success;
    } catch (const DbError &error) {
        io.err() << error.message() << '\n';
    }
    return CommandRegistry::InvalidInput;
}

} // namespace

void registerOverviewCommands(CommandRegistry &registry)
{
    registry.add({QStringLiteral("overview"), QStringLiteral("[DATE]"),
                  QStringLiteral("where the money stands at the end of DATE (Solar Hijri, default today), "
                                 "tab-separated: account lines (PayeeID, name, kind, balance), total lines "
                                 "per kind, net, month lines (income, expense from the first of the month), "
                                 "due lines (date, what, title, amount) for the 30 days from DATE"),
                  runOverview});
}
