#include "cli/CalendarCommands.h"
#include "cli/CliIo.h"
#include "cli/CommandRegistry.h"
#include "cli/LedgerCommands.h"
#include "core/DataFolder.h"

#include <QCoreApplication>

// kelvaro-cli: the engine without windows, for scripts and for checking its answers.
// Each group of commands registers itself here with one line (see CommandRegistry.h).
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    setApplicationIdentity();

    CommandRegistry registry;
    registerCalendarCommands(registry);
    registerLedgerCommands(registry);

    CliIo io;
    return registry.run(QCoreApplication::arguments().mid(1), io);
}
