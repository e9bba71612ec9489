#pragma once

#include "cli/CliCommand.h"

#include <QList>
#include <QTextStream>

// The commands of kelvaro-cli and the dispatch to them.
//
// Commands come in groups, one file per group (CalendarCommands.cpp: the date conversions and the
// words). A new group declares one function in its header, say
//     void registerLedgerCommands(CommandRegistry &registry);
// that calls registry.add() once per command, and main.cpp calls it with one line next to the
// other groups. Nothing else needs to change: --help lists every registered command.
//
// Exit status: 0 when everything was answered, 1 when there was nothing to show (or the user
// declined), 2 for bad input: a missing or unknown command, wrong arguments, or a value that is not
// valid (a command answers the rest and reports each bad one on standard error, in Persian).
class CommandRegistry
{
public:
    static constexpr int Success = 0;
    static constexpr int EmptyResult = 1;
    static constexpr int InvalidInput = 2;
    static constexpr int UsageError = InvalidInput;

    // A later command of the same name replaces the earlier one.
    void add(const CliCommand &command);

    // arguments: the command line without the program name.
    int run(const QStringList &arguments, CliIo &io) const;

private:
    void printHelp(QTextStream &stream) const;

    QList<CliCommand> m_commands;
};
