#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class CliIo;

// One command of kelvaro-cli: its name on the command line, the synopsis of its arguments and a
// one-line description for --help, and the function that runs it with the arguments after the
// name. The function returns the exit status (see CommandRegistry.h).
struct CliCommand
{
    QString name;
    QString arguments;
    QString description;
    std::function<int(const QStringList &arguments, CliIo &io)> run;
};
