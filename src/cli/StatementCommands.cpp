/*
 * Turns the typed words of one command into printed rows and saved transactions. The words are
 * parsed first and the file's bytes are read next; the database is opened only when both
 * succeeded, so a mistyped command or an unreadable file never reaches it. The account is then
 * checked, the bytes become readings and drafts, a line is printed for each reading, and the
 * drafts not yet stored are saved last. Rows go to io.out() and reasons to io.err(), so a script
 * can read the first without filtering.
 */
#include "cli/StatementCommands.h"

#include "cli/CliDatabase.h"
#include "cli/CliIo.h"
#include "cli/CliText.h"
#include "cli/CommandRegistry.h"
#include "core/AsciiDigits.h"
#include "core/InputFile.h"
#include "core/WriteRefused.h"
#include "core/reference/Accounts.h"
#include "core/statements/StatementImport.h"
#include "core/statements/StatementRefused.h"
#include "db/DbError.h"

namespace {

// Shown on a usage error. The help entry at the end of the file spells the options out separately,
// so an option added to parse() belongs in both.
const QString Synopsis = QStringLiteral(
    "import-statement ACCOUNT_ID FILE [--format csv|xlsx|qif|ofx] [--map ...] "
    "[--encoding utf-8|utf-16|windows-1256] [--tomans] [--sheet N] [--qif-account NAME] [--dry-run]");
// Exit code for a file that was read but gave no draft, for instance one with nothing but skip
// lines.
constexpr int NothingRead = 1;

struct Arguments
{
    QString accountId;
    QString path;
    StatementImport::Options options;
    bool dryRun = false;
};

// The arguments, or the Persian reason they are not; an empty reason with nothing parsed is
// the usage.
std::optional<Arguments> parse(const QStringList &given, QString &problem)
{
    Arguments arguments;
    QStringList positional;
    for (qsizetype i = 0; i < given.size(); ++i) {
        const QString &argument = given.at(i);
        // Takes the word after the option and moves i onto it, so that the loop does not meet it
        // again as a positional. With --sheet at index 2 and its number at 3, i becomes 3 and the
        // loop goes on at 4. At the end of the list it gives nothing and leaves i where it was.
        const auto value = [&]() -> std::optional<QString> {
            if (i + 1 >= given.size())
                return std::nullopt;
            return given.at(++i);
        };
        if (argument == u"--dry-run") {
            arguments.dryRun = true;
        } else if (argument == u"--tomans") {
            arguments.options.tomans = true;
        } else if (argument == u"--format") {
            const std::optional<QString> text = value();
            // A missing word and an unknown name both leave the format empty and end in the same
            // message, which quotes the word or, when there was none, nothing.
            arguments.options.format = text ? StatementImport::formatFromName(*text) : std::nullopt;
            if (!arguments.options.format) {
                problem = QStringLiteral("قالب «%1» شناخته نیست.").arg(text.value_or(QString()));
                return std::nullopt;
            }
        } else if (argument == u"--encoding") {
            const std::optional<QString> text = value();
            arguments.options.encoding = text ? StatementEncoding::fromName(*text) : std::nullopt;
            if (!arguments.options.encoding) {
                problem = QStringLiteral("کدگذاری «%1» شناخته نیست.").arg(text.value_or(QString()));
                return std::nullopt;
            }
        } else if (argument == u"--map") {
            const std::optional<QString> text = value();
            arguments.options.columns = text ? StatementColumns::fromText(*text) : std::nullopt;
            // Text that parses is not enough: usable() must accept the columns too, and the
            // message gives a sample map for either failure.
            if (!arguments.options.columns || !arguments.options.columns->usable()) {
                problem =
                    QStringLiteral(
                        "نگاشت ستون‌ها «%1» خوانده نشد؛ مانند date=1,desc=3,debit=5,credit=6 "
                        "با ستون تاریخ و مبلغ.")
                        .arg(text.value_or(QString()));
                return std::nullopt;
            }
        } else if (argument == u"--sheet") {
            bool ok = false;
            // A missing number becomes empty text, which toInt refuses, so it gets the same
            // message as 0 or a word.
            const int sheet = asciiDigits(value().value_or(QString())).toInt(&ok);
            if (!ok || sheet < 1) {
                problem = QStringLiteral("شماره برگه باید عددی از ۱ به بالا باشد.");
                return std::nullopt;
            }
            // Typed from 1 but kept from 0: --sheet 1 stores 0.
            arguments.options.sheet = sheet - 1;
        } else if (argument == u"--qif-account") {
            const std::optional<QString> name = value();
            // The problem text stays empty here, so the caller prints the usage.
            if (!name)
                return std::nullopt;
            arguments.options.sourceAccount = *name;
        } else if (argument.startsWith(u"--")) {
            // Must stay after the known options, which begin with two dashes as well. A misspelt
            // option ends in the usage instead of being counted as a file name.
            return std::nullopt;
        } else {
            positional << argument;
        }
    }
    // The options may stand before, between or after the two positionals; only the order of
    // account and file matters.
    if (positional.size() != 2)
        return std::nullopt;
    // Only the account gets its digits converted. The path stays as typed, since a file name may
    // itself contain digits of another script.
    arguments.accountId = asciiDigits(positional.at(0));
    arguments.path = positional.at(1);
    return arguments;
}

QString readingLine(const SmsReading &reading, bool stored)
{
    // Has to come first: a skipped reading has no draft to dereference below, and its line has two
    // columns instead of seven.
    if (!reading.ok())
        return QStringLiteral("skip\t") + CliText::field(reading.skipReason);
    const SmsDraft &draft = *reading.draft;
    // A draft without a balance still gets its empty column, so that new or stored stays sixth and
    // the title seventh.
    return QStringList{QStringLiteral("ok"),
                       draft.date,
                       QString::number(static_cast<int>(draft.kind)),
                       CliText::plainAmount(draft.amount),
                       draft.balance ? CliText::plainAmount(*draft.balance) : QString(),
                       stored ? QStringLiteral("stored") : QStringLiteral("new"),
                       CliText::field(draft.title)}
        .join(u'\t');
}

// One line per row of FILE, in the file's order; then, unless --dry-run, the new rows saved in
// one transaction and "saved\tN". Exit 0 when a row became a draft, 1 when none did, 2 for an
// unknown account, a file that cannot be read or the window open.
int importStatement(const QStringList &given, CliIo &io)
{
    QString problem;
    const std::optional<Arguments> arguments = parse(given, problem);
    if (!arguments) {
        // An empty problem means the shape of the command was wrong, a filled one that a single
        // value was; both end with the same exit code.
        io.err() << (problem.isEmpty() ? CliText::usage(Synopsis) : problem) << '\n';
        return CommandRegistry::UsageError;
    }
    const InputFile::Contents file = InputFile::read(arguments->path, StatementImport::MaxFileBytes);
    if (!file.ok()) {
        io.err() << file.problem << '\n';
        return CommandRegistry::InvalidInput;
    }
    try {
        CliDatabase database;
        // A dry run saves nothing and asks for read access only. A real run asks for write access
        // at once, because the comparison with stored rows and the save go through the same
        // database object.
        if (!database.open(arguments->dryRun ? CliDatabase::Access::Read : CliDatabase::Access::Write, io))
            return CommandRegistry::InvalidInput;
        Database &db = database.db();
        const Accounts::AccountRow account = Accounts::account(db, arguments->accountId);
        // The lookup gives a row, not an optional, so an empty payeeId is the sign that the
        // account does not exist.
        if (account.payeeId.isEmpty()) {
            io.err() << arguments->accountId << ": "
                     << QStringLiteral("طرف حسابی با کد %1 وجود ندارد").arg(arguments->accountId) << '\n';
            return CommandRegistry::InvalidInput;
        }
        const StatementImport::Batch batch =
            StatementImport::read(db, arguments->accountId, file.bytes, arguments->path, arguments->options);
        const SmsImport::Batch &rows = batch.rows;
        for (qsizetype i = 0; i < rows.readings.size(); ++i) {
            // draftOfReading runs parallel to readings and gives a position in drafts, negative
            // where the reading has none: ok, skip, ok could give 0, -1, 1. The test for a
            // negative must stay before stored(), which takes a position in drafts.
            const qsizetype draft = rows.draftOfReading.at(i);
            io.out() << readingLine(rows.readings.at(i), draft >= 0 && rows.stored(draft)) << '\n';
        }
        // Checked only after the loop, so the skip reasons are printed even when nothing was read.
        // A dry run ends here with the same code.
        if (rows.drafts.isEmpty())
            return NothingRead;
        // A dry run succeeds once there is a draft, even if every draft is stored already.
        if (arguments->dryRun)
            return CommandRegistry::Success;
        QList<SmsImport::Choice> choices;
        for (qsizetype i = 0; i < rows.drafts.size(); ++i) {
            // Drafts that are already stored are left out, so they are not saved again. The
            // position i counts drafts, not choices, which keeps fileGroups matched to its draft
            // after one has been left out.
            if (!rows.stored(i))
                choices << SmsImport::Choice{
                    rows.drafts.at(i), rows.drafts.at(i).title, batch.fileGroups.at(i), {}, {}};
        }
        // The count is printed only after save() has returned. When every draft was stored before,
        // the list is empty, the line says 0 and the exit code is still success.
        StatementImport::save(db, arguments->accountId, choices, batch.source);
        io.out() << "saved\t" << choices.size() << '\n';
        return CommandRegistry::Success;
    } catch (const StatementRefused &refused) {
        // All three kinds of refusal print their message and fall through to InvalidInput below.
        // Row lines printed earlier remain, so a script must go by the exit code and the saved
        // line.
        io.err() << refused.message() << '\n';
    } catch (const WriteRefused &refused) {
        io.err() << refused.message() << '\n';
    } catch (const DbError &error) {
        io.err() << error.message() << '\n';
    }
    return CommandRegistry::InvalidInput;
}

} // namespace

void registerStatementCommands(CommandRegistry &registry)
{
    registry.add(
        {QStringLiteral("import-statement"),
         QStringLiteral(
             "ACCOUNT_ID FILE [--format csv|xlsx|qif|ofx] [--map date=1,desc=3,debit=5,credit=6,balance=7] "
             "[--encoding utf-8|utf-16|windows-1256] [--tomans] [--sheet N] [--qif-account NAME] [--dry-run]"),
         QStringLiteral(
             "a bank statement (CSV/TSV, xlsx) or another program's file (QIF, OFX) into the account, one "
             "line per row, tab-separated: ok, date, kind (0 payment, 1 receipt), amount, statement "
             "balance (or empty), new or stored, title; or skip and the reason. --map gives the columns "
             "(from 1; keys date, desc, amount, debit, credit, balance, ref) where no stored mapping of "
             "the file's header is kept for the account. Without --dry-run the new rows are saved, in the "
             "groups a QIF's categories name (never a guessed one), and \"saved\" and their count printed; exit 1 when no row was read"),
         importStatement});
}
