#include "cli/AccountCommands.h"
#include "cli/BackupCommands.h"
#include "cli/BudgetCommands.h"
#include "cli/CalendarCommands.h"
#include "cli/ChartCommands.h"
#include "cli/ChequeCommands.h"
#include "cli/CliApplication.h"
#include "cli/CliDatabase.h"
#include "cli/CliIo.h"
#include "cli/CliText.h"
#include "cli/CommandRegistry.h"
#include "cli/FixedToday.h"
#include "cli/HafezCommands.h"
#include "cli/LedgerCommands.h"
#include "cli/LoanCommands.h"
#include "cli/NewsCommands.h"
#include "cli/OverviewCommands.h"
#include "cli/RecurringCommands.h"
#include "cli/ReminderCommands.h"
#include "cli/ReportCommands.h"
#include "cli/SearchCommands.h"
#include "cli/SmsCommands.h"
#include "cli/StatementCommands.h"
#include "cli/UndoCommands.h"
#include "cli/UnitCommands.h"
#include "core/DataFolder.h"
#include "core/security/PrivateDataFolder.h"

#include <QCoreApplication>

// kelvaro-cli: the engine without windows, for scripts and for checking its answers.
// Each group of commands registers itself here with one line (see CommandRegistry.h).
int main(int argc, char **argv)
{
    // The family's data is the user's alone, as in the window: every file and folder this
    // program creates (the data folder, the database, the error log, backups, snapshots,
    // exports, pictures and PDFs) from before the first one is made.
    keepNewFilesPrivate();
    // A QApplication only for chart pictures and report pages (CliApplication.h).
    const std::unique_ptr<QCoreApplication> app = createCliApplication(argc, argv);
    setApplicationIdentity();
    keepDataFolderPrivate();
    CliIo io;
    if (!FixedToday::apply(io))
        return CommandRegistry::InvalidInput;

    CommandRegistry registry;
    registerCalendarCommands(registry);
    registerLedgerCommands(registry);
    registerAccountCommands(registry);
    registerChequeCommands(registry);
    registerLoanCommands(registry);
    registerReminderCommands(registry);
    registerBudgetCommands(registry);
    registerChartCommands(registry);
    registerReportCommands(registry);
    registerBackupCommands(registry);
    registerNewsCommands(registry);
    registerHafezCommands(registry);
    registerSmsCommands(registry);
    registerSearchCommands(registry);
    registerRecurringCommands(registry);
    registerStatementCommands(registry);
    registerOverviewCommands(registry);
    registerUndoCommands(registry);
    registerUnitCommands(registry);

    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (!arguments.isEmpty() && arguments.first() == CliDatabase::TakeOverLockOption) {
        CliDatabase::setTakeOverForeignLock(true);
        arguments.removeFirst();
    }
    if (!arguments.isEmpty() && arguments.first() == CliText::DisplayOption) {
        CliText::useDisplayFormat();
        arguments.removeFirst();
    }
    return registry.run(arguments, io);
}
