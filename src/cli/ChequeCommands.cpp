#include "cli/ChequeCommands.h"

#include "calendar/SolarHijriCalendar.h"
#include "cli/CliDatabase.h"
#include "cli/CliIo.h"
#include "cli/CliText.h"
#include "cli/CommandRegistry.h"
#include "core/AsciiDigits.h"
#include "core/cheques/Cheques.h"
#include "core/reference/Accounts.h"
#include "db/DbError.h"

namespace {

const QString Synopsis = QStringLiteral("cheques ACCOUNT_ID FROM TO");
// Nothing to print is an answer a script tells apart from a refusal.

// One line per cheque of the account dated FROM..TO, by date, then ChkID: ChkID, ChkDate, ChkNo,
// ChkBabat, ChkDarVajh, ChkAmount (plain decimal), ChkStatus (its number), ChkTransId (empty
// when none). Exit 0 with lines, 1 with none, 2 for an unknown account or a date that is none.
int printCheques(const QStringList &arguments, CliIo &io)
{
    if (arguments.size() != 3) {
        io.err() << CliText::usage(Synopsis) << '\n';
        return CommandRegistry::UsageError;
    }
    bool valid = true;
    QStringList dates;
    for (const QString &typed : arguments.mid(1)) {
        QString date;
        QString error;
        if (normalizeSolarHijriText(asciiDigits(typed), date, error)) {
            dates << date;
        } else {
            io.err() << typed << ": " << error << '\n';
            valid = false;
        }
    }
    try {
        CliDatabase database;
        if (!database.open(CliDatabase::Access::Read, io))
            return CommandRegistry::InvalidInput;
        const QString accountId = asciiDigits(arguments.first());
        if (Accounts::account(database.db(), accountId).payeeId.isEmpty()) {
            io.err() << arguments.first() << ": "
                     << QStringLiteral("طرف حسابی با کد %1 وجود ندارد").arg(accountId) << '\n';
            valid = false;
        }
        if (!valid)
            return CommandRegistry::InvalidInput;
        const QList<Cheques::ChequeRow> cheques =
            Cheques::listCheques(database.db(), accountId, dates.at(0), dates.at(1));
        for (const Cheques::ChequeRow &cheque : cheques) {
            io.out() << cheque.chkId << '\t' << CliText::plainDigits(cheque.chkDate) << '\t'
                     << CliText::field(cheque.chkNo) << '\t' << CliText::field(cheque.chkBabat) << '\t'
                     << CliText::field(cheque.chkDarVajh) << '\t' << CliText::plainAmount(cheque.chkAmount)
                     << '\t' << int(cheque.chkStatus) << '\t' << cheque.chkTransId << '\n';
        }
        return cheques.isEmpty() ? CommandRegistry::EmptyResult : CommandRegistry::Success;
    } catch (const DbError &error) {
        io.err() << error.message() << '\n';
    }
    return CommandRegistry::InvalidInput;
}

} // namespace

void registerChequeCommands(CommandRegistry &registry)
{
    registry.add(
        {QStringLiteral("cheques"), QStringLiteral("ACCOUNT_ID FROM TO"),
         QStringLiteral("the account's cheques dated FROM to TO (Solar Hijri), by date, tab-separated: "
                        "ChkID, date, number, purpose, payee, amount, status (0 void, 1 in progress, "
                        "2 passed, 3 returned), TransId of the pass; exit 1 when there are none"),
         printCheques});
}
