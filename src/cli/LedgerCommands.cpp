/*
 * Answers balance and ledger questions about one account, on standard output or as a CSV or
 * workbook file. A table in registerLedgerCommands gives each command its argument counts and its
 * action; one shared runner checks the count, has prepare() fill a LedgerRequest with the open
 * database, the account and the normalized dates, then calls the action. The actions index dates
 * and arguments without checking them, so they depend on the counts in the table being right.
 */
#include "cli/LedgerCommands.h"

#include "calendar/SolarHijriCalendar.h"
#include "cli/CliDatabase.h"
#include "cli/CliIo.h"
#include "cli/CliText.h"
#include "cli/CommandRegistry.h"
#include "core/AccountBalance.h"
#include "core/AsciiDigits.h"
#include "core/ledger/Ledger.h"
#include "core/reference/Accounts.h"
#include "core/units/UnitStore.h"
#include "db/DbError.h"
#include "export/ExcelExportError.h"
#include "export/LedgerCsvExport.h"
#include "export/LedgerExport.h"

#include <functional>

namespace {

QString unknownAccountMessage(const QString &accountId)
{
    return QStringLiteral("طرف حسابی با کد %1 وجود ندارد").arg(accountId);
}

// What every ledger command needs: the open database, a known account and the checked dates.
struct LedgerRequest
{
    CliDatabase database;
    QString accountId;
    QStringList dates;
};

// Opens the database of the data folder for reading (CliDatabase) and checks the account and the
// dates, typed with ASCII, Persian or Arabic-Indic digits. On a refusal the reason goes to
// standard error.
bool prepare(LedgerRequest &request, const QString &typedAccount, const QStringList &dates, CliIo &io)
{
    // Collected rather than returned at once, so that one run reports each bad date and an unknown
    // account together.
    bool valid = true;
    for (const QString &typed : dates) {
        QString normalized;
        QString error;
        // A bad date is left out of the list, so the positions in request.dates hold only when
        // prepare() returns true.
        if (normalizeSolarHijriText(asciiDigits(typed), normalized, error)) {
            request.dates.append(normalized);
        } else {
            io.err() << typed << ": " << error << '\n';
            valid = false;
        }
    }
    // Without a database the account can't be looked up, so this failure ends the check at once.
    if (!request.database.open(CliDatabase::Access::Read, io))
        return false;
    const QString accountId = asciiDigits(typedAccount);
    // An empty payeeId in the answer is how an unknown account shows. The message quotes the text
    // as typed, then the code in ASCII digits that was looked up.
    if (Accounts::account(request.database.db(), accountId).payeeId.isEmpty()) {
        io.err() << typedAccount << ": " << unknownAccountMessage(accountId) << '\n';
        valid = false;
    }
    request.accountId = accountId;
    return valid;
}

using LedgerAction = std::function<void(LedgerRequest &request, const QStringList &arguments, CliIo &io)>;

// Checks the argument count, prepares the request and runs the action, turning every failure
// into a Persian message on standard error and the exit status of invalid input.
int runLedgerCommand(const QStringList &arguments, qsizetype dateCount, qsizetype count, const QString &usage,
                     CliIo &io, const LedgerAction &action)
{
    // The exact count is what lets the code below and the actions use at(); it is checked before
    // anything is opened.
    if (arguments.size() != count) {
        io.err() << CliText::usage(usage) << '\n';
        return CommandRegistry::UsageError;
    }
    try {
        // Declared inside the try, so a DbError from opening or checking is caught below too.
        LedgerRequest request;
        // Argument 0 is the account and the dateCount arguments after it are dates. For
        // export-csv, with 2 dates and 4 arguments, mid(1, 2) takes FROM and TO and leaves the
        // file name at index 3.
        if (!prepare(request, arguments.at(0), arguments.mid(1, dateCount), io))
            return CommandRegistry::InvalidInput;
        action(request, arguments, io);
        return CommandRegistry::Success;
    } catch (const DbError &error) {
        io.err() << error.message() << '\n';
    } catch (const ExcelExportError &error) {
        // The exports take FILE as their last argument, so last() names the file that failed.
        io.err() << CliText::fileNotWritten(arguments.last(), error.message()) << '\n';
    }
    return CommandRegistry::InvalidInput;
}

void printBalance(LedgerRequest &request, const QStringList &, CliIo &io)
{
    io.out() << CliText::plainAmount(
                    accountBalanceBefore(request.database.db(), request.accountId, request.dates.at(0)))
             << '\n';
}

void printLedger(LedgerRequest &request, const QStringList &, CliIo &io)
{
    const Ledger ledger =
        loadLedger(request.database.db(), request.accountId, request.dates.at(0), request.dates.at(1));
    QTextStream &out = io.out();
    // Printed even when the period has no rows, so a script can count on this first line; an empty
    // period still exits 0.
    out << "balance-before\t" << CliText::plainAmount(ledger.opening) << '\n';
    for (const LedgerRow &row : ledger.rows) {
        // Names and titles are free text and go through field(), which keeps a tab in them from
        // shifting the nine columns.
        out << row.transId << '\t' << CliText::plainDigits(row.transDate) << '\t'
            << CliText::field(row.payerName) << '\t' << CliText::field(row.receiverName) << '\t'
            << CliText::field(row.transTitle) << '\t' << CliText::field(row.grpTitle) << '\t'
            << CliText::plainAmount(row.dbAmount) << '\t' << CliText::plainAmount(row.crAmount) << '\t'
            << CliText::plainAmount(row.runningBalance) << '\n';
    }
}

void exportCsv(LedgerRequest &request, const QStringList &arguments, CliIo &)
{
    const Ledger ledger =
        loadLedger(request.database.db(), request.accountId, request.dates.at(0), request.dates.at(1));
    ExportLedgerCsv(ledger.rows, arguments.at(3), LedgerCsvDelimiter());
}

void exportXlsx(LedgerRequest &request, const QStringList &arguments, CliIo &)
{
    const Ledger ledger =
        loadLedger(request.database.db(), request.accountId, request.dates.at(0), request.dates.at(1));
    ExportLedgerWorkbook(ledger.rows, arguments.at(3),
                         UnitStore::ofAccount(request.database.db(), request.accountId).decimals);
}

// One row of the table below. argumentCount covers the account, the dates and, for an export, the
// file: 1 + 2 + 1 = 4.
struct LedgerCommand
{
    QString name;
    QString arguments;
    QString description;
    qsizetype dateCount;
    qsizetype argumentCount;
    LedgerAction action;
};

} // namespace

void registerLedgerCommands(CommandRegistry &registry)
{
    const QList<LedgerCommand> commands{
        {QStringLiteral("balance"), QStringLiteral("ACCOUNT_ID DATE"),
         QStringLiteral("the account's balance from every transaction before DATE (Solar Hijri)"), 1, 2,
         printBalance},
        {QStringLiteral("ledger"), QStringLiteral("ACCOUNT_ID FROM TO"),
         QStringLiteral(
             "the line balance-before<TAB>N, then the account's rows from FROM to TO, tab-separated: "
             "TransId, date, payer, receiver, title, group, paid, received, balance"),
         2, 3, printLedger},
        {QStringLiteral("export-csv"), QStringLiteral("ACCOUNT_ID FROM TO FILE"),
         QStringLiteral("writes those rows to FILE as the ledger window's CSV"), 2, 4, exportCsv},
        {QStringLiteral("export-xlsx"), QStringLiteral("ACCOUNT_ID FROM TO FILE"),
         QStringLiteral("writes those rows to FILE as the ledger window's workbook"), 2, 4, exportXlsx},
    };
    for (const LedgerCommand &command : commands) {
        // The lambda copies command, because the table is local and gone by the time run() calls
        // it. The usage text is built from the same name and arguments that --help prints, so the
        // two agree.
        registry.add({command.name, command.arguments, command.description,
                      [command](const QStringList &arguments, CliIo &io) {
                          return runLedgerCommand(arguments, command.dateCount, command.argumentCount,
                                                  command.name + u' ' + command.arguments, io,
                                                  command.action);
                      }});
    }
}
