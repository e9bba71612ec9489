/*
 * Fetches new newsletter messages over FTP into the database and prints how many arrived. The
 * server comes from the stored settings; NewsFetch::run gets the names already stored and a
 * callback that stores a download, and its outcome decides what is logged, printed and returned.
 * The count is printed even when the outcome is a failure, so success has to be read from the exit
 * status.
 */
#include "cli/NewsCommands.h"

#include "cli/CliDatabase.h"
#include "cli/CliIo.h"
#include "cli/CliText.h"
#include "cli/CommandRegistry.h"
#include "core/news/FeedSource.h"
#include "core/news/Feeds.h"
#include "core/news/NewsFetch.h"
#include "core/news/NewsLog.h"
#include "core/news/NewsSettings.h"
#include "db/DbError.h"
#include "net/FeedServerSettings.h"
#include "net/FtpFeedSource.h"

namespace {

// A script cannot be asked: sending the password unencrypted takes this option, and the answer
// is remembered for the server as the window's would be.
const QString AllowPlainLoginOption = QStringLiteral("--allow-plain-login");

int fetchNews(const QStringList &arguments, CliIo &io)
{
    if (arguments.size() > 1 || (arguments.size() == 1 && arguments.first() != AllowPlainLoginOption)) {
        io.err() << CliText::usage(QStringLiteral("fetch-news [--allow-plain-login]")) << '\n';
        return CommandRegistry::UsageError;
    }
    NewsSettings settings = FeedServerSettings::read();
    // Checked before the database is opened, so a missing host is reported without asking for
    // write access.
    if (settings.host.isEmpty()) {
        io.err() << NoNewsServerMessage << '\n';
        return CommandRegistry::InvalidInput;
    }
    CliDatabase database;
    if (!database.open(CliDatabase::Access::Write, io))
        return CommandRegistry::InvalidInput;
    // The check at the top leaves only one possible argument, so its presence is the permission.
    // It is remembered once the database has opened but before the fetch, so it stays remembered
    // even if the fetch fails.
    if (!arguments.isEmpty()) {
        settings.plainLogin = NewsSettings::PlainLogin::Allowed;
        NewsSettings::rememberPlainLogin(settings.host, settings.plainLogin);
    }
    try {
        Database &db = database.db();
        FtpFeedSource source(settings);
        const NewsFetch::Outcome outcome = NewsFetch::run(
            source, Feeds::storedNames(db),
            [&db](const QString &name, const QByteArray &bytes) { Feeds::storeDownloaded(db, name, bytes); });
        // Handled before the logging below, so this outcome adds no log lines from here. A 0 is
        // still printed, so that a script finds a number.
        if (outcome.tlsRefused) {
            io.out() << 0 << '\n';
            io.err()
                << QStringLiteral(
                       "سرور خبرنامه (%1) ارتباط رمزگذاری‌شده ندارد؛ برای ورود بدون "
                       "رمزگذاری %2 را بدهید.")
                       .arg(settings.host, AllowPlainLoginOption)
                << '\n';
            return CommandRegistry::InvalidInput;
        }
        NewsLog::append(outcome.notes);
        NewsLog::appendSkipped(outcome.skipped);
        io.out() << outcome.received << '\n';
        for (const QString &line : outcome.skipped)
            io.err() << line << '\n';
        // Skipped items are reported on standard error but don't change the exit status; failed
        // alone decides it.
        if (!outcome.failed)
            return CommandRegistry::Success;
        // The last note serves as the reason, which relies on a failed outcome having at least
        // one.
        io.err() << outcome.notes.constLast() << '\n';
    } catch (const DbError &error) {
        io.err() << QStringLiteral("بروز خطا!! با راهبر سیستم تماس بگیرید.") << '\n'
                 << error.message() << '\n';
    } catch (const FeedSourceError &error) {
        io.err() << error.reason() << '\n';
    }
    return CommandRegistry::InvalidInput;
}

} // namespace

void registerNewsCommands(CommandRegistry &registry)
{
    registry.add(
        {QStringLiteral("fetch-news"), QStringLiteral("[--allow-plain-login]"),
         QStringLiteral("fetch the new newsletter messages from the server in the settings (Feed Host, "
                        "Feed User, Feed Password) and print how many arrived; a server without TLS "
                        "gets the password only with --allow-plain-login, remembered for that server"),
         fetchNews});
}
