#include "cli/SmsCommands.h"

#include "calendar/Clock.h"
#include "cli/CliDatabase.h"
#include "cli/CliIo.h"
#include "cli/CliText.h"
#include "cli/CommandRegistry.h"
#include "core/AsciiDigits.h"
#include "core/InputFile.h"
#include "core/reference/Accounts.h"
#include "core/sms/SmsImport.h"
#include "db/DbError.h"

namespace {

const QString Synopsis = QStringLiteral("import-sms ACCOUNT_ID FILE [--dry-run]");
const QString DryRunOption = QStringLiteral("--dry-run");
// The last column of a message that gave no date and was dated today.
const QString DateAssumedColumn = QStringLiteral("today");
// No message of the file became a transaction.
constexpr int NothingRead = 1;

// "stored" for a draft the ledger holds already, which is not saved again.
QString readingLine(const SmsReading &reading, bool stored)
{
    if (!reading.ok())
        return QStringLiteral("skip\t") + reading.skipReason;
    const SmsDraft &draft = *reading.draft;
    return QStringList{stored ? QStringLiteral("stored") : QStringLiteral("ok"),
                       draft.date,
                       draft.time,
                       QString::number(static_cast<int>(draft.kind)),
                       CliText::plainAmount(draft.amount),
                       draft.balance ? CliText::plainAmount(*draft.balance) : QString(),
                       draft.dateFromMessage ? QString() : DateAssumedColumn}
        .join(u'\t');
}

// One line per message of FILE, then, unless --dry-run, the drafts not stored yet saved in one
// transaction and their count on the line "saved\tN". The lines are the same with --dry-run, so
// that it shows what a run would do. Exit 0 when some message was read into a
// draft, 1 when none was, 2 for an unknown account or one that takes no messages (not a bank's, or
// not in rials), a file that cannot be read (also one that is not a regular file, or too large) or the window
// open.
int importSms(const QStringList &arguments, CliIo &io)
{
    QStringList positional = arguments;
    const bool dryRun = positional.removeAll(DryRunOption) > 0;
    if (positional.size() != 2) {
        io.err() << CliText::usage(Synopsis) << '\n';
        return CommandRegistry::UsageError;
    }
    const QString accountId = asciiDigits(positional.at(0));
    const InputFile::Contents file = InputFile::read(positional.at(1), SmsImport::MaxFileBytes);
    if (!file.ok()) {
        io.err() << file.problem << '\n';
        return CommandRegistry::InvalidInput;
    }
    const QString text = QString::fromUtf8(file.bytes);
    try {
        CliDatabase database;
        if (!database.open(dryRun ? CliDatabase::Access::Read : CliDatabase::Access::Write, io))
            return CommandRegistry::InvalidInput;
        Database &db = database.db();
        const Accounts::AccountRow account = Accounts::account(db, accountId);
        if (account.payeeId.isEmpty()) {
            io.err() << positional.at(0) << ": "
                     << QStringLiteral("طرف حسابی با کد %1 وجود ندارد").arg(accountId) << '\n';
            return CommandRegistry::InvalidInput;
        }
        if (const QString refusal = SmsImport::refusalOf(db, account); !refusal.isEmpty()) {
            io.err() << positional.at(0) << ": " << refusal << '\n';
            return CommandRegistry::InvalidInput;
        }
        const SmsImport::Batch batch = SmsImport::readMessages(db, accountId, text, Clock::today());
        for (qsizetype i = 0; i < batch.readings.size(); ++i) {
            const qsizetype draft = batch.draftOfReading.at(i);
            io.out() << readingLine(batch.readings.at(i), draft >= 0 && batch.stored(draft)) << '\n';
        }
        if (batch.drafts.isEmpty())
            return NothingRead;
        if (dryRun)
            return CommandRegistry::Success;
        QList<SmsImport::Choice> choices;
        for (qsizetype i = 0; i < batch.drafts.size(); ++i) {
            if (!batch.stored(i))
                choices << SmsImport::Choice{batch.drafts.at(i), batch.drafts.at(i).title, {}, {}, {}};
        }
        SmsImport::save(db, accountId, choices);
        io.out() << "saved\t" << choices.size() << '\n';
        return CommandRegistry::Success;
    } catch (const DbError &error) {
        io.err() << error.message() << '\n';
    }
    return CommandRegistry::InvalidInput;
}

} // namespace

void registerSmsCommands(CommandRegistry &registry)
{
    registry.add({QStringLiteral("import-sms"), QStringLiteral("ACCOUNT_ID FILE [--dry-run]"),
                  QStringLiteral("bank text messages of the account from FILE (UTF-8), one line per message, "
                                 "tab-separated: ok (or stored, for one the account holds already), date, "
                                 "time (hh:mm or empty), kind (0 payment, 1 receipt), "
                                 "amount, balance (or empty), \"today\" when the message gave no date and "
                                 "today was taken (or empty); or skip and the reason. ACCOUNT_ID is a bank "
                                 "account in rials. Without --dry-run the messages not stored yet are saved "
                                 "and \"saved\" and their count printed; exit 1 when no message was read"),
                  importSms});
}
