#include "cli/NewsCommands.h"

#include "cli/CliDatabase.h"
#include "cli/CliIo.h"
#include "cli/CliText.h"
#include "cli/CommandRegistry.h"
#include "core/news/Feeds.h"
#include "core/news/FeedSource.h"
#include "core/news/NewsFetch.h"
#include "core/news/NewsLog.h"
#include "core/news/NewsSettings.h"
#include "db/DbError.h"
#include "net/FtpFeedSource.h"

namespace {

int fetchNews(const QStringList &arguments, CliIo &io)
{
    if (!arguments.isEmpty()) {
        io.err() << CliText::usage(QStringLiteral("fetch-news")) << '\n';
        return CommandRegistry::UsageError;
    }
    const NewsSettings settings = NewsSettings::read();
    if (settings.host.isEmpty()) {
        io.err() << NoNewsServerMessage << '\n';
        return CommandRegistry::InvalidInput;
    }
    CliDatabase database;
    if (!database.open(CliDatabase::Access::Write, io))
        return CommandRegistry::InvalidInput;
    try {
        Database &db = database.db();
        FtpFeedSource source(settings);
        const NewsFetch::Outcome outcome =
            NewsFetch::run(source, Feeds::storedNames(db),
                           [&db](const QString &name, const QByteArray &bytes) { Feeds::storeDownloaded(db, name, bytes); });
        NewsLog::append(outcome.notes);
        NewsLog::appendSkipped(outcome.skipped);
        io.out() << outcome.received << '\n';
        if (!outcome.failed)
            return CommandRegistry::Success;
        io.err() << outcome.notes.constLast() << '\n';
    } catch (const DbError &error) {
        io.err() << QStringLiteral("بروز خطا!! با راهبر سيستم تماس بگيريد.") << '\n' << error.message() << '\n';
    } catch (const FeedSourceError &error) {
        io.err() << error.reason() << '\n';
    }
    return CommandRegistry::InvalidInput;
}

} // namespace

void registerNewsCommands(CommandRegistry &registry)
{
    registry.add({QStringLiteral("fetch-news"), QString(),
                  QStringLiteral("fetch the new newsletter messages from the server in the settings (Feed Host, "
                                 "Feed User, Feed Password) and print how many arrived"),
                  fetchNews});
}
