/*
 * Prints the state of the money at one date as tab-separated lines, each opening with a word that
 * tells a script what the line holds. Overview::build computes the figures; the code here settles
 * the one optional date, opens the database for reading and writes accounts, totals, net, month
 * and coming dues in that order. The figures are complete before the first line is written, so a
 * DbError while building leaves no partial output.
 */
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
#include "core/units/UnitAmount.h"
#include "db/DbError.h"

namespace {

const QString Synopsis = QStringLiteral("overview [DATE]");

// An amount in its unit's decimals; a rial amount as every rial amount is written.
QString amountIn(double amount, const Unit &unit)
{
    // Rials go through plainAmount and so follow --display; an amount in another unit is written
    // with that unit's decimals.
    return unit.id == RialUnitId ? CliText::plainAmount(amount) : UnitAmount::plain(amount, unit.decimals);
}

void printOverview(const Overview::Result &overview, CliIo &io)
{
    for (const OverviewAccount &account : overview.standing.accounts)
        io.out() << "account\t" << account.accountId << '\t' << CliText::field(account.name) << '\t'
                 << OverviewKinds::code(account.kind) << '\t' << CliText::plainAmount(account.balance)
                 << '\n';
    // Runs over the kinds, not the accounts, so a kind without accounts still gets its line and
    // the number of total lines stays fixed.
    for (int kind = 0; kind < OverviewKinds::Count; ++kind)
        io.out() << "total\t" << OverviewKinds::code(OverviewKind(kind)) << '\t'
                 << CliText::plainAmount(overview.standing.total(OverviewKind(kind))) << '\n';
    io.out() << "net\t" << CliText::plainAmount(overview.standing.net) << '\n';
    io.out() << "month\tincome\t" << CliText::plainAmount(overview.month.income) << '\n';
    io.out() << "month\texpense\t" << CliText::plainAmount(overview.month.expense) << '\n';
    for (const OverviewDue &due : overview.coming) {
        // A reminder moves no money and leaves no balance; a balance whose unit had no price on
        // the way is not known.
        const bool known = due.balanceAfter.has_value();
        // The tabs are written even when the balance isn't known, so a due line has 8 fields
        // either way, the last two then empty. balanceAfter may be dereferenced only where known
        // is true. The amount and the balance each carry their own unit id, as the two units can
        // differ.
        io.out() << "due\t" << due.date << '\t' << Overview::dueCode(due.kind) << '\t'
                 << CliText::field(due.title) << '\t' << amountIn(due.amount, due.amountUnit) << '\t'
                 << due.amountUnit.id << '\t'
                 << (known ? amountIn(*due.balanceAfter, due.balanceUnit) : QString()) << '\t'
                 << (known ? QString::number(due.balanceUnit.id) : QString()) << '\n';
    }
}

int runOverview(const QStringList &arguments, CliIo &io)
{
    if (arguments.size() > 1) {
        io.err() << CliText::usage(Synopsis) << '\n';
        return CommandRegistry::UsageError;
    }
    // Settled before the database is opened; no value here means there is no usable date, and the
    // command ends with InvalidInput.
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
                                 "due lines (date, what, title, amount, its UnitId, the balance after it in "
                                 "the account's unit and that UnitId, both empty for a reminder or a missing "
                                 "price) for the 30 days from DATE"),
                  runOverview});
}
