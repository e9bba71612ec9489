/*
 * Provides the accounts command: the arguments are checked and the date settled first, then the
 * database is opened for reading and one tab-separated line is written per account. Results go to
 * standard output and usage or database errors to standard error, so a script can read the list
 * alone.
 */
#include "cli/AccountCommands.h"

#include "calendar/Clock.h"
#include "calendar/SolarHijriCalendar.h"
#include "cli/CliDatabase.h"
#include "cli/CliDates.h"
#include "cli/CliIo.h"
#include "cli/CliText.h"
#include "cli/CommandRegistry.h"
#include "core/AccountBalance.h"
#include "core/AsciiDigits.h"
#include "core/reference/Accounts.h"
#include "db/DbError.h"

namespace {

const QString Synopsis = QStringLiteral("accounts [DATE]");

// One line per account in Persian name order, ties by PayeeID: PayeeID, Name, AccType and the
// balance at the end of the date (today when none is given).
int printAccounts(const QStringList &arguments, CliIo &io)
{
    if (arguments.size() > 1) {
        io.err() << CliText::usage(Synopsis) << '\n';
        return CommandRegistry::UsageError;
    }
    const std::optional<QString> date = CliDates::firstOrToday(arguments, io);
    if (!date)
        return CommandRegistry::InvalidInput;
    try {
        // Opened inside the try, so a DbError from opening, listing or computing a balance ends in
        // the same handler.
        CliDatabase database;
        if (!database.open(CliDatabase::Access::Read, io))
            return CommandRegistry::InvalidInput;
        for (const Accounts::AccountRow &account : Accounts::listAccounts(database.db(), ListOrder::ByName)) {
            io.out() << account.payeeId << '\t' << CliText::field(account.name) << '\t' << account.accType
                     << '\t'
                     << CliText::plainAmount(accountBalanceAtEndOf(database.db(), account.payeeId, *date))
                     << '\n';
        }
        // A database without accounts prints nothing and still counts as success.
        return CommandRegistry::Success;
    } catch (const DbError &error) {
        // Each line is written as its balance is computed, so lines may already be out when this
        // happens; the exit status tells a cut list from a whole one.
        io.err() << error.message() << '\n';
    }
    return CommandRegistry::InvalidInput;
}

} // namespace

void registerAccountCommands(CommandRegistry &registry)
{
    registry.add(
        {QStringLiteral("accounts"), QStringLiteral("[DATE]"),
         QStringLiteral("every account, one line each, tab-separated: PayeeID, name, kind (AccType), "
                        "balance at the end of DATE (Solar Hijri, default today), in Persian name order"),
         printAccounts});
}
