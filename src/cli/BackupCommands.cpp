/*
 * Provides the backup and restore commands, which share one option parser and one way of reading a
 * password. Each command parses its arguments, fetches the password, opens the database for
 * writing, and only then hands over to BackupWriter or BackupRestore. Restore goes through two
 * stages: the archive is opened and checked, then, after any notice and the question, run with the
 * same opened object. Prompts, notices and errors go to standard error, leaving standard output to
 * the results.
 */
#include "cli/BackupCommands.h"

#include "cli/CliDatabase.h"
#include "cli/CliIo.h"
#include "cli/CliText.h"
#include "cli/CommandRegistry.h"
#include "core/backup/BackupRestore.h"
#include "core/backup/BackupWriter.h"
#include "db/DbError.h"

#include <QFile>

#include <new>

namespace {

// These two stand before the synopses built from them, since constants of one file are initialized
// from top to bottom. The command list uses them too, so usage and help name the same options.
const QString BackupArguments = QStringLiteral("FOLDER [--description TEXT] [--password-file FILE|-]");
const QString RestoreArguments =
    QStringLiteral("ARCHIVE [--yes] [--password-file FILE|-] [--archive-startup-password]");
const QString BackupSynopsis = QStringLiteral("backup ") + BackupArguments;
const QString RestoreSynopsis = QStringLiteral("restore ") + RestoreArguments;
const QString PasswordFileHelp =
    QStringLiteral("; --password-file reads the password from the first line of FILE, or of standard input "
                   "with \"-\" (--password TEXT still works but shows the password to every user of the "
                   "machine in the process list)");
const QString PasswordNotReadMessage = QStringLiteral("رمز از %1 خوانده نشد: %2");

// What the command line asked for, for either command. The password holds the text of --password
// at first, or is filled by readPasswordFile afterwards; valid must be checked before the rest is
// used.
struct Options
{
    QString subject;
    QString description = QStringLiteral("نسخه پشتیبان");
    QString password;
    QString passwordFile; // "-": standard input
    bool passwordGiven = false;
    bool yes = false;
    bool archiveStartupPassword = false;
    bool valid = true;
};

// Goes through the arguments once, in any order, with restore choosing which options are accepted:
// --yes makes a backup invalid, as --description does a restore. An unknown option, an option
// lacking its value or a second plain argument falls to the last branch and clears valid for good.
Options readOptions(const QStringList &arguments, bool restore)
{
    Options options;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        const bool hasValue = i + 1 < arguments.size();
        const bool isPassword =
            argument == QLatin1String("--password") || argument == QLatin1String("--password-file");
        // The next argument is taken as the value whatever it looks like, so "--password --yes"
        // makes "--yes" the password. Only one of the two password options is accepted, and once:
        // a second one matches no branch below and makes the command invalid.
        if (isPassword && hasValue && !options.passwordGiven) {
            (argument == QLatin1String("--password") ? options.password : options.passwordFile) =
                arguments.at(++i);
            options.passwordGiven = true;
        } else if (!restore && argument == QLatin1String("--description") && hasValue)
            options.description = arguments.at(++i);
        else if (restore && argument == QLatin1String("--yes"))
            options.yes = true;
        else if (restore && argument == QLatin1String("--archive-startup-password"))
            options.archiveStartupPassword = true;
        else if (options.subject.isEmpty() && !argument.startsWith(QLatin1String("--")))
            options.subject = argument;
        else
            options.valid = false;
    }
    // The folder or archive is required: "backup --description D" reads D as the description and
    // is left without a subject.
    options.valid = options.valid && !options.subject.isEmpty();
    return options;
}

// The first line of the password file or of standard input, without its line break; false with
// the reason on standard error when it cannot be read.
bool readPasswordFile(Options &options, CliIo &io)
{
    // No password file was named, so a password from --password, or none at all, stays as it is.
    if (options.passwordFile.isEmpty())
        return true;
    if (options.passwordFile == QLatin1String("-")) {
        options.password = io.in().readLine();
        return true;
    }
    QFile file(options.passwordFile);
    if (!file.open(QIODevice::ReadOnly)) {
        io.err() << PasswordNotReadMessage.arg(options.passwordFile, file.errorString()) << '\n';
        return false;
    }
    QByteArray line = file.readLine();
    // Removes "\n" and "\r\n" endings alike, so "abc\r\n" gives "abc"; spaces are kept as part of
    // the password.
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    options.password = QString::fromUtf8(line);
    return true;
}

int backup(const QStringList &arguments, CliIo &io)
{
    Options options = readOptions(arguments, false);
    if (!options.valid) {
        io.err() << CliText::usage(BackupSynopsis) << '\n';
        return CommandRegistry::UsageError;
    }
    // Read before the database is opened, so an unreadable password file ends the command without
    // touching the data.
    if (!readPasswordFile(options, io))
        return CommandRegistry::InvalidInput;
    CliDatabase database;
    if (!database.open(CliDatabase::Access::Write, io))
        return CommandRegistry::InvalidInput;
    try {
        const BackupWriter::Result written =
            BackupWriter::create(database.db(), {options.subject, options.description, options.password});
        // The path stands alone on standard output, so a script can take the whole output as the
        // archive's name.
        io.out() << written.archivePath << '\n';
        return CommandRegistry::Success;
    } catch (const DbError &error) {
        io.err() << QStringLiteral("بروز خطا!! با راهبر سیستم تماس بگیرید.") << '\n'
                 << error.message() << '\n';
    }
    return CommandRegistry::InvalidInput;
}

const QString CurrentPasswordKept = QStringLiteral(
    "رمز ورود کنونی نگه داشته می‌شود؛ برای گرفتن وضعیت رمز "
    "نسخه پشتیبان --archive-startup-password بدهید.");
const QString ArchivePasswordTaken =
    QStringLiteral("وضعیت رمز ورود نسخه پشتیبان گرفته می‌شود.");

// Takes "y", "yes" or the Persian yes, ignoring case and surrounding spaces, as consent. Any other
// line, an empty one or the end of the input counts as no, so a run without an answer restores
// nothing.
bool confirmed(CliIo &io)
{
    // Flushed because the prompt ends without a line break and might otherwise stay in the buffer
    // while the command waits for the answer.
    io.err() << BackupRestore::ConfirmMessage << QStringLiteral(" (y/n) ") << Qt::flush;
    const QString answer = io.in().readLine().trimmed().toLower();
    return answer == QLatin1String("y") || answer == QLatin1String("yes") || answer == QStringLiteral("بله");
}

int restore(const QStringList &arguments, CliIo &io)
{
    Options options = readOptions(arguments, true);
    if (!options.valid) {
        io.err() << CliText::usage(RestoreSynopsis) << '\n';
        return CommandRegistry::UsageError;
    }
    // Before the confirmation: with "-" the password is the first line of standard input and the
    // answer the next.
    if (!readPasswordFile(options, io))
        return CommandRegistry::InvalidInput;
    CliDatabase database;
    if (!database.open(CliDatabase::Access::Write, io))
        return CommandRegistry::InvalidInput;
    try {
        const BackupRestore::Opened opened =
            BackupRestore::open(database.db(), options.subject, options.password);
        if (!opened.ok()) {
            io.err() << opened.problem() << '\n';
            // The hint is for a missing password only; when one was given and did not open the
            // archive, the problem's own text has to do.
            if (opened.needsPassword() && options.password.isEmpty())
                io.err() << QStringLiteral("رمز نسخه پشتیبان را با --password-file بدهید.") << '\n';
            return CommandRegistry::InvalidInput;
        }
        // Said before the question: the archive would replace or remove the start-up password.
        if (opened.passwordDiffers())
            io.err() << opened.passwordNotice() << '\n'
                     << (options.archiveStartupPassword ? ArchivePasswordTaken : CurrentPasswordKept) << '\n';
        // With --yes the question is neither printed nor read, so no line of standard input is
        // used up. A refusal has its own status, EmptyResult, which tells it from a failure.
        if (!options.yes && !confirmed(io))
            return CommandRegistry::EmptyResult;
        // The option is passed inverted: by default the flag is true and the current start-up
        // password is kept, and --archive-startup-password makes it false. It must agree with the
        // notice chosen above.
        const BackupRestore::Done done =
            BackupRestore::run(database.db(), opened, {}, {!options.archiveStartupPassword});
        // Two lines: the message, then the path of the snapshot, which a script finds on the
        // second.
        io.out() << BackupRestore::SuccessMessage << '\n' << done.snapshotPath << '\n';
        return CommandRegistry::Success;
    } catch (const DbError &error) {
        io.err() << BackupRestore::FailureMessage << '\n' << error.message() << '\n';
    } catch (const std::bad_alloc &) {
        // A statement file within the size limit may still not fit in this machine's memory. The
        // replay's transaction has rolled back by now: nothing changed, as with any refused archive.
        io.err() << BackupRestore::FailureMessage << '\n' << BackupRestore::RefusedMessage << '\n';
    }
    return CommandRegistry::InvalidInput;
}

} // namespace

// Adds both commands with the shared password help at the end of each description, so a change to
// that text reaches both.
void registerBackupCommands(CommandRegistry &registry)
{
    registry.add(
        {QStringLiteral("backup"), BackupArguments,
         QStringLiteral("write a backup archive into FOLDER and print its path; a password of your own "
                        "encrypts with AES-256 instead of the built-in password") +
             PasswordFileHelp,
         backup});
    registry.add({QStringLiteral("restore"), RestoreArguments,
                  QStringLiteral("replace the data with the archive's (asks first unless --yes); prints the "
                                 "snapshot taken before; the password opens an archive of a password of your "
                                 "own; the start-up password stays as it is unless "
                                 "--archive-startup-password takes the archive's") +
                      PasswordFileHelp,
                  restore});
}
