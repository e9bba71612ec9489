/*
 * Lists the undo steps kept in the database and moves one step back or forward per call. undo and
 * redo share one function, which looks up the next step, turns it unless this is a dry run, and
 * prints it in the same format as the history. Each call opens the database for itself, and a
 * DbError becomes a message and the InvalidInput exit code.
 */
#include "cli/UndoCommands.h"

#include "calendar/SolarHijriCalendar.h"
#include "cli/CliDatabase.h"
#include "cli/CliIo.h"
#include "cli/CliText.h"
#include "cli/CommandRegistry.h"
#include "core/undo/UndoHistory.h"
#include "db/DbError.h"

namespace {

const QString DryRunOption = QStringLiteral("--dry-run");

// StepId, the Solar Hijri date and time on this machine's clock, the name, the rows it changed,
// and whether it is undone ("undone") or done ("done").
void printStep(CliIo &io, const UndoStep &step)
{
    // Converted before the date and the time are taken apart, so both belong to the same local
    // moment. At an offset of +03:30, 21:30 UTC is 01:00 on the following day, and the Solar Hijri
    // date has to move with it.
    const QDateTime local = step.time.toLocalTime();
    io.out() << step.id << '\t' << dateToSolarHijriText(local.date()) << ' '
             << local.time().toString(QStringLiteral("hh:mm:ss")) << '\t' << CliText::field(step.name) << '\t'
             << step.rowsChanged << '\t' << (step.undone ? "undone" : "done") << '\n';
}

int printHistory(const QStringList &arguments, CliIo &io)
{
    if (!arguments.isEmpty()) {
        io.err() << CliText::usage(QStringLiteral("history")) << '\n';
        return CommandRegistry::UsageError;
    }
    try {
        CliDatabase database;
        if (!database.open(CliDatabase::Access::Read, io))
            return CommandRegistry::InvalidInput;
        const QList<UndoStep> steps = UndoHistory::steps(database.db());
        for (const UndoStep &step : steps)
            printStep(io, step);
        // An empty history prints nothing at all; only the exit code tells it apart.
        return steps.isEmpty() ? CommandRegistry::EmptyResult : CommandRegistry::Success;
    } catch (const DbError &error) {
        io.err() << error.message() << '\n';
    }
    return CommandRegistry::InvalidInput;
}

// Takes the newest step back (undoing) or brings the next undone one back, and prints it; with
// --dry-run only prints it. Nothing to take: its message and exit 1.
int turnStep(const QStringList &arguments, CliIo &io, bool undoing)
{
    // The option counts only for undo and only as the single word. redo --dry-run leaves this
    // false with a non-empty list, so the next test answers it with the usage.
    const bool dryRun = undoing && arguments == QStringList{DryRunOption};
    if (!arguments.isEmpty() && !dryRun) {
        io.err() << CliText::usage(undoing ? QStringLiteral("undo [--dry-run]") : QStringLiteral("redo"))
                 << '\n';
        return CommandRegistry::UsageError;
    }
    try {
        CliDatabase database;
        // A dry run changes nothing, so read access is enough for it.
        if (!database.open(dryRun ? CliDatabase::Access::Read : CliDatabase::Access::Write, io))
            return CommandRegistry::InvalidInput;
        Database &db = database.db();
        // Looked up before anything changes, so that having nothing to turn is an ordinary result
        // with its own message and not a DbError.
        const std::optional<UndoStep> next = undoing ? UndoHistory::nextUndo(db) : UndoHistory::nextRedo(db);
        if (!next) {
            io.err() << (undoing ? UndoHistory::NothingToUndoMessage : UndoHistory::NothingToRedoMessage)
                     << '\n';
            return CommandRegistry::EmptyResult;
        }
        // A dry run prints the step as it was found; otherwise the step returned by undo() or
        // redo() is printed, with the state it has there. The step is turned before printStep()
        // starts, so if that throws, no line appears for a change that failed.
        printStep(io, dryRun    ? *next
                      : undoing ? UndoHistory::undo(db, next->id)
                                : UndoHistory::redo(db, next->id));
        return CommandRegistry::Success;
    } catch (const DbError &error) {
        io.err() << error.message() << '\n';
    }
    return CommandRegistry::InvalidInput;
}

} // namespace

void registerUndoCommands(CommandRegistry &registry)
{
    registry.add(
        {QStringLiteral("history"), QString(),
         QStringLiteral("the steps undo can take back, newest first, tab-separated: StepId, date and "
                        "time, name, rows changed, done or undone (exit 1 when there are none)"),
         printHistory});
    // This entry and the one for redo differ only in the flag their lambda fixes, since the
    // registry's handlers take just the arguments and the streams.
    registry.add({QStringLiteral("undo"), QStringLiteral("[--dry-run]"),
                  QStringLiteral("takes the newest step back and prints it as history does; --dry-run only "
                                 "prints it (exit 1 when there is none)"),
                  [](const QStringList &arguments, CliIo &io) { return turnStep(arguments, io, true); }});
    registry.add({QStringLiteral("redo"), QString(),
                  QStringLiteral("brings the step undo took back last back again and prints it (exit 1 when "
                                 "there is none)"),
                  [](const QStringList &arguments, CliIo &io) { return turnStep(arguments, io, false); }});
}
