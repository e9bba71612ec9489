/*
 * Maps the first word of the command line to a registered command and turns the result into an
 * exit status. Groups fill the list through add() before run() is called; run() answers help
 * itself, otherwise looks for the exact name and hands over the remaining arguments with the
 * streams of CliIo. Help that was asked for goes to standard output, help shown for lack of a
 * command to standard error.
 */
#include "cli/CommandRegistry.h"

#include "cli/CliIo.h"
#include "core/WriteRefused.h"

#include <algorithm>

void CommandRegistry::add(const CliCommand &command)
{
    const auto same = [&](const CliCommand &known) { return known.name == command.name; };
    // Dropping the old entry and appending the new one keeps names unique, and moves a replaced
    // command to the end of the --help list: adding a, b, a leaves b, a.
    m_commands.erase(std::remove_if(m_commands.begin(), m_commands.end(), same), m_commands.end());
    m_commands.append(command);
}

int CommandRegistry::run(const QStringList &arguments, CliIo &io) const
{
    if (arguments.isEmpty()) {
        printHelp(io.err());
        return UsageError;
    }
    const QString &name = arguments.first();
    // Tested before the list is searched, so a command registered as "help" could not be reached.
    if (name == QLatin1String("--help") || name == QLatin1String("-h") || name == QLatin1String("help")) {
        printHelp(io.out());
        return Success;
    }
    for (const CliCommand &command : m_commands) {
        if (command.name != name)
            continue;
        // A refused input is the same answer from every command: its reason, and bad input.
        try {
            // mid(1) drops the command's name, so a command counts its own arguments from 0.
            // Exceptions other than WriteRefused pass through, so a command has to catch its own
            // DbError.
            return command.run(arguments.mid(1), io);
        } catch (const WriteRefused &refused) {
            io.err() << refused.message() << '\n';
            return InvalidInput;
        }
    }
    io.err()
        << QStringLiteral(
               "kelvaro-cli: فرمان «%1» شناخته نشد؛ فهرست فرمان‌ها: kelvaro-cli --help")
               .arg(name)
        << '\n';
    return UsageError;
}

void CommandRegistry::printHelp(QTextStream &stream) const
{
    stream << "Usage: kelvaro-cli COMMAND [ARGUMENT...]\n\nCommands:\n";
    // The longest "name arguments" decides the column; the 1 is the space between them. "balance
    // ACCOUNT_ID DATE" counts 7 + 1 + 15 = 23.
    qsizetype width = 0;
    for (const CliCommand &command : m_commands)
        width = std::max(width, command.name.size() + 1 + command.arguments.size());
    for (const CliCommand &command : m_commands) {
        const QString synopsis = command.name + u' ' + command.arguments;
        stream << "  " << synopsis.leftJustified(width) << "  " << command.description << '\n';
    }
    stream
        << "  --help" << QString().leftJustified(width - 6) << "  show this list\n"
        << "\nOption before the command:\n"
        << "  --display  amounts, dates, report pages and charts as the windows show them (the digits and unit\n"
           "             chosen in the settings window), for reading rather than for scripts\n"
        << "\nCommands taking [ARGUMENT...] answer each argument on its own line, or each line of standard\n"
           "input when there is none; a refused input gives an empty line.\n"
        << "\nExit status: " << Success << " done, " << EmptyResult << " nothing to show (or declined), "
        << InvalidInput
        << " bad input: unknown command, wrong arguments or invalid values (reported on standard error).\n"
        << "\nEnvironment:\n"
        << "  KVR_DATA_DIR  the data folder to work on instead of the program's own\n"
        << "  KVR_TODAY     YYYY-MM-DD, the Gregorian date taken as today (the time of day stays the real "
           "clock's)\n";
}
