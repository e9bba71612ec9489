/*
 * Lists recurring rules, computes occurrence dates and writes the occurrences that are due. The
 * commands share one pattern: check the arguments, read the dates through CliDates, open the
 * database where one is needed, then print; RecurringDates does the date arithmetic and
 * RecurringPosting finds and writes what is due. Only post-due opens the database for writing, and
 * not with --dry-run. Nothing found gives EmptyResult, so a script can tell an empty answer from
 * bad input.
 */
#include "cli/RecurringCommands.h"

#include "calendar/Clock.h"
#include "calendar/SolarHijriCalendar.h"
#include "cli/CliDatabase.h"
#include "cli/CliDates.h"
#include "cli/CliIo.h"
#include "cli/CliText.h"
#include "cli/CommandRegistry.h"
#include "core/AsciiDigits.h"
#include "core/recurring/RecurringDates.h"
#include "core/recurring/RecurringPosting.h"
#include "core/recurring/RecurringStore.h"
#include "db/DbError.h"

#include <QHash>

#include <optional>

namespace {

const QString DryRunOption = QStringLiteral("--dry-run");
const QString RecurringSynopsis = QStringLiteral("recurring [DATE]");
// The two forms are told apart by count: exactly three arguments mean a stored rule, more mean a
// schedule typed out.
const QString DatesSynopsis = QStringLiteral(
    "recurring-dates START EVERY days|weeks|months|years [--day D | --last-day] "
    "[--friday before|after] [--count N] [--until DATE] FROM TO | recurring-dates RULE_ID FROM TO");
const QString PostSynopsis = QStringLiteral("post-due [DATE] [--dry-run]");

// Set by the tests of the command only: after each written occurrence the command waits for a line
// on standard input, so that a test can kill it between two occurrences at a known point.
const char *const HoldAfterEachPostVariable = "KVR_TEST_HOLD_AFTER_POST";

int usageError(const QString &synopsis, CliIo &io)
{
    io.err() << CliText::usage(synopsis) << '\n';
    return CommandRegistry::UsageError;
}

int printRules(const QStringList &arguments, CliIo &io)
{
    if (arguments.size() > 1)
        return usageError(RecurringSynopsis, io);
    const std::optional<QString> date = CliDates::firstOrToday(arguments, io);
    if (!date)
        return CommandRegistry::InvalidInput;
    try {
        CliDatabase database;
        if (!database.open(CliDatabase::Access::Read, io))
            return CommandRegistry::InvalidInput;
        const QList<RecurringRule> rules = RecurringStore::all(database.db());
        for (const RecurringRule &rule : rules) {
            // The same date serves both columns: the next date is sought from it onwards, and the
            // last column counts the unwritten occurrences up to it.
            io.out() << rule.ruleId << '\t' << CliText::field(rule.transaction.title) << '\t'
                     << CliText::plainAmount(rule.transaction.amount) << '\t'
                     << RecurringDates::firstOnOrAfter(rule.schedule, *date) << '\t'
                     << RecurringPosting::unpostedDates(database.db(), rule, *date).size() << '\n';
        }
        return rules.isEmpty() ? CommandRegistry::EmptyResult : CommandRegistry::Success;
    } catch (const DbError &error) {
        io.err() << error.message() << '\n';
    }
    return CommandRegistry::InvalidInput;
}

// Reads the schedule of the first form from its arguments; nothing, with the reason on standard
// error, for a value that is not one.
std::optional<RecurringSchedule> scheduleArguments(QStringList arguments, CliIo &io)
{
    // Options may stand before, between or after the positional values; the loop sorts them apart
    // and the positional ones are read afterwards. A malformed number or date only clears valid,
    // so the rest is still checked, while an unknown option or a wrong shape ends the reading with
    // the usage.
    RecurringSchedule schedule;
    bool valid = true;
    // toInt() gives 0 on failure, so the field is set either way and valid records the refusal. A
    // negative number parses here; the schedule as a whole is judged by RecurringDates::validate
    // at the end.
    const auto number = [&](const QString &typed, int &out) {
        bool ok = false;
        out = asciiDigits(typed).toInt(&ok);
        if (!ok) {
            io.err() << typed << ": " << QStringLiteral("عدد نیست.") << '\n';
            valid = false;
        }
    };
    QStringList positional;
    while (!arguments.isEmpty()) {
        const QString argument = arguments.takeFirst();
        // Whether a value follows the option. A trailing "--day" matches no branch that needs one
        // and falls to the "--" branch, which answers with the usage instead of calling
        // takeFirst() on an empty list.
        const bool hasValue = !arguments.isEmpty();
        if (argument == QLatin1String("--last-day")) {
            schedule.monthDay = RecurringMonthDay::LastDay;
        } else if (argument == QLatin1String("--day") && hasValue) {
            // --day and --last-day set the same field, so the later one on the command line wins.
            schedule.monthDay = RecurringMonthDay::FixedDay;
            number(arguments.takeFirst(), schedule.day);
        } else if (argument == QLatin1String("--count") && hasValue) {
            number(arguments.takeFirst(), schedule.count);
        } else if (argument == QLatin1String("--until") && hasValue) {
            const std::optional<QString> until = CliDates::argument(arguments.takeFirst(), io);
            // The date was read on the line above, outside the &&, so it is checked even when an
            // earlier value has already failed.
            valid = valid && until;
            schedule.until = until.value_or(QString());
        } else if (argument == QLatin1String("--friday") && hasValue) {
            const QString side = arguments.takeFirst();
            if (side == QLatin1String("before")) {
                schedule.friday = RecurringFriday::Before;
            } else if (side == QLatin1String("after")) {
                schedule.friday = RecurringFriday::After;
            } else {
                io.err() << CliText::usage(DatesSynopsis) << '\n';
                return std::nullopt;
            }
        } else if (argument.startsWith(QLatin1String("--"))) {
            // Keeps a misspelt option from being taken as a positional value.
            io.err() << CliText::usage(DatesSynopsis) << '\n';
            return std::nullopt;
        } else {
            positional << argument;
        }
    }
    static const QHash<QString, RecurringUnit> units = {{QStringLiteral("days"), RecurringUnit::Days},
                                                        {QStringLiteral("weeks"), RecurringUnit::Weeks},
                                                        {QStringLiteral("months"), RecurringUnit::Months},
                                                        {QStringLiteral("years"), RecurringUnit::Years}};
    // START, EVERY and the unit word, which has to match exactly. The size is tested first because
    // at(2) needs three entries.
    if (positional.size() != 3 || !units.contains(positional.at(2))) {
        io.err() << CliText::usage(DatesSynopsis) << '\n';
        return std::nullopt;
    }
    const std::optional<QString> start = CliDates::argument(positional.at(0), io);
    valid = valid && start;
    schedule.start = start.value_or(QString());
    number(positional.at(1), schedule.every);
    schedule.unit = units.value(positional.at(2));
    // Values already refused stop here, so validate() sees only a schedule whose parts could be
    // read.
    if (!valid)
        return std::nullopt;
    if (const ValidationResult result = RecurringDates::validate(schedule); !result.ok()) {
        io.err() << result.message << '\n';
        return std::nullopt;
    }
    return schedule;
}

int printDates(const QStringList &arguments, CliIo &io)
{
    if (arguments.size() < 3)
        return usageError(DatesSynopsis, io);
    // FROM and TO are the last two arguments in both forms, and both are read before either is
    // judged, so one run checks the two. The size check above keeps size() - 2 within the list.
    const std::optional<QString> from = CliDates::argument(arguments.at(arguments.size() - 2), io);
    const std::optional<QString> to = CliDates::argument(arguments.last(), io);
    std::optional<RecurringSchedule> schedule;
    try {
        if (arguments.size() == 3) {
            if (!from || !to)
                return CommandRegistry::InvalidInput;
            CliDatabase database;
            if (!database.open(CliDatabase::Access::Read, io))
                return CommandRegistry::InvalidInput;
            const QString ruleId = asciiDigits(arguments.first());
            const std::optional<RecurringRule> rule = RecurringStore::load(database.db(), ruleId);
            if (!rule) {
                io.err() << arguments.first() << ": "
                         << QStringLiteral("تراکنش تکراری با کد %1 وجود ندارد.").arg(ruleId) << '\n';
                return CommandRegistry::InvalidInput;
            }
            schedule = rule->schedule;
        } else {
            // For "1403/01/31 1 months --last-day 1403/01/01 1403/12/29" there are 6 arguments;
            // mid(0, 4) keeps the schedule and drops FROM and TO. With four arguments in all, two
            // are left and scheduleArguments answers with the usage.
            schedule = scheduleArguments(arguments.mid(0, arguments.size() - 2), io);
            // Tested after the schedule is read, so a bad FROM or TO doesn't hide errors in the
            // schedule.
            if (!schedule || !from || !to)
                return CommandRegistry::InvalidInput;
        }
    } catch (const DbError &error) {
        io.err() << error.message() << '\n';
        return CommandRegistry::InvalidInput;
    }
    // Each path above that left schedule, from or to without a value has returned, so the three
    // can be dereferenced.
    const QStringList dates = RecurringDates::between(*schedule, *from, *to);
    for (const QString &date : dates)
        io.out() << CliText::plainDigits(date) << '\n';
    return dates.isEmpty() ? CommandRegistry::EmptyResult : CommandRegistry::Success;
}

void printOccurrence(const RecurringWritten &written, CliIo &io)
{
    io.out() << written.ruleId << '\t' << CliText::plainDigits(written.date) << '\t'
             << CliText::plainAmount(written.amount) << '\t' << written.transId << '\n';
    // Flushed line by line, so a written occurrence has been reported before the next one starts,
    // even if the run is then cut short.
    io.out().flush();
}

int postDue(const QStringList &arguments, CliIo &io)
{
    QStringList positional = arguments;
    // Removed before counting, so --dry-run may stand on either side of DATE.
    const bool dryRun = positional.removeAll(DryRunOption) > 0;
    if (positional.size() > 1)
        return usageError(PostSynopsis, io);
    const std::optional<QString> date = CliDates::firstOrToday(positional, io);
    if (!date)
        return CommandRegistry::InvalidInput;
    // Being set is enough; the value isn't read.
    const bool holdAfterEachPost = qEnvironmentVariableIsSet(HoldAfterEachPostVariable);
    try {
        CliDatabase database;
        if (!database.open(dryRun ? CliDatabase::Access::Read : CliDatabase::Access::Write, io))
            return CommandRegistry::InvalidInput;
        // The list is fixed before the first write, so the loop isn't affected by what it posts.
        const QList<RecurringOccurrence> due =
            RecurringPosting::due(database.db(), *date, RecurringPosting::Which::AutomaticOnly);
        int written = 0;
        // Each occurrence in a transaction of its own: a run cut short keeps what it wrote, and
        // the next run writes the rest.
        for (const RecurringOccurrence &occurrence : due) {
            if (dryRun) {
                // Filled in the order rule, occurrence date, transaction date, amount, transaction
                // id; the id stays empty because nothing is stored.
                printOccurrence({occurrence.ruleId,
                                 occurrence.occurrenceDate,
                                 occurrence.transaction.date,
                                 occurrence.transaction.amount,
                                 {}},
                                io);
                // Counted as if written, so a dry run that finds something exits 0 and one that
                // finds nothing exits 1.
                ++written;
                continue;
            }
            // The list of one keeps each post() call to a single occurrence. The count follows
            // what post() returns, so a call that returns nothing adds nothing to it.
            for (const RecurringWritten &one : RecurringPosting::post(database.db(), {occurrence})) {
                printOccurrence(one, io);
                ++written;
            }
            if (holdAfterEachPost)
                io.in().readLine();
        }
        return written == 0 ? CommandRegistry::EmptyResult : CommandRegistry::Success;
    } catch (const DbError &error) {
        io.err() << error.message() << '\n';
    }
    // A DbError partway ends here with InvalidInput, although earlier occurrences may already have
    // been written and printed.
    return CommandRegistry::InvalidInput;
}

} // namespace

void registerRecurringCommands(CommandRegistry &registry)
{
    registry.add(
        {QStringLiteral("recurring"), QStringLiteral("[DATE]"),
         QStringLiteral("every recurring transaction, tab-separated: rule id, title, amount, the next "
                        "date on or after DATE (default today), the number of its occurrences due up "
                        "to DATE and not yet written (exit 1 when there are none)"),
         printRules});
    registry.add(
        {QStringLiteral("recurring-dates"),
         QStringLiteral("START EVERY days|weeks|months|years [--day D | --last-day] [--friday "
                        "before|after] [--count N] [--until DATE] FROM TO | RULE_ID FROM TO"),
         QStringLiteral("every occurrence date of that schedule, or of a stored rule, from FROM to TO, "
                        "one a line; nothing is stored (exit 1 when there are none)"),
         printDates});
    registry.add(
        {QStringLiteral("post-due"), QStringLiteral("[DATE] [--dry-run]"),
         QStringLiteral("writes the occurrences of the automatic recurring transactions due up to DATE "
                        "(default today) and prints them, tab-separated: rule id, date, amount, new "
                        "transaction id (empty with --dry-run); a second run writes nothing (exit 1 "
                        "when nothing was due)"),
         postDue});
}
