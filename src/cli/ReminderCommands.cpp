/*
 * Prints reminders as tab-separated lines for the reminders command and turns the outcome into an
 * exit code. The register function hands printReminders to the registry as the handler. Each run
 * checks its arguments, opens the database for reading, asks ReminderStore for the rows and writes
 * them; nothing is kept between runs.
 */
#include "cli/ReminderCommands.h"

#include "calendar/Clock.h"
#include "cli/CliDatabase.h"
#include "cli/CliIo.h"
#include "cli/CliText.h"
#include "cli/CommandRegistry.h"
#include "core/reminders/ReminderStore.h"
#include "db/DbError.h"

namespace {

// Nothing is due: a notifier has nothing to show.

const QString AllOption = QStringLiteral("--all");

int printReminders(const QStringList &arguments, CliIo &io)
{
    // Accepts no argument or a single --all; --all given twice is a usage error too.
    if (arguments.size() > 1 || (arguments.size() == 1 && arguments.first() != AllOption)) {
        io.err() << CliText::usage(QStringLiteral("reminders [--all]")) << '\n';
        return CommandRegistry::UsageError;
    }
    try {
        CliDatabase database;
        if (!database.open(CliDatabase::Access::Read, io))
            return CommandRegistry::InvalidInput;
        const QList<ReminderRow> rows = arguments.isEmpty()
                                            ? ReminderStore::dueAt(database.db(), Clock::now())
                                            : ReminderStore::all(database.db());
        for (const ReminderRow &row : rows) {
            io.out() << row.remId << '\t' << CliText::plainDigits(row.remDate) << '\t'
                     << CliText::plainDigits(row.remTime) << '\t' << CliText::plainDigits(row.remDueDate)
                     << '\t' << row.remType << '\t' << CliText::field(row.remTitle) << '\n';
        }
        // An empty list prints nothing, so only the exit code tells the caller that there was no
        // reminder.
        return rows.isEmpty() ? CommandRegistry::EmptyResult : CommandRegistry::Success;
    } catch (const DbError &error) {
        // Falls through to the InvalidInput below, the same code as for a database that did not
        // open.
        io.err() << error.message() << '\n';
    }
    return CommandRegistry::InvalidInput;
}

} // namespace

void registerReminderCommands(CommandRegistry &registry)
{
    registry.add(
        {QStringLiteral("reminders"), QStringLiteral("[--all]"),
         QStringLiteral("the reminders due now (every one with --all), tab-separated: RemId, RemDate, "
                        "RemTime, RemDueDate, RemType, RemTitle, by RemDate, RemTime, RemId "
                        "(exit 1 when there are none)"),
         printReminders});
}
