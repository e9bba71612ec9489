#include "forms/news/NewsFetchCommand.h"

#include "core/news/Feeds.h"
#include "core/news/NewsFetch.h"
#include "core/news/NewsLog.h"
#include "core/news/NewsSettings.h"
#include "db/DbError.h"
#include "forms/news/FeedFetchProgress.h"
#include "net/FtpFeedSource.h"
#include "ui/AppContext.h"
#include "ui/MessageDlgRtl.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>

#include <memory>

int NewsFetchCommand::fetch(AppContext &context, QWidget *parent)
{
    const NewsSettings settings = NewsSettings::read();
    if (settings.host.isEmpty()) {
        MessageDlgRtl(NoNewsServerMessage, mtInformation, mbOK);
        return 0;
    }
    try {
        FtpFeedSource source(settings);
        return fetchFrom(context, parent, source, [&source] { source.cancel(); });
    } catch (const FeedSourceError &error) {
        NewsLog::append({QStringLiteral("خبرنامه: ") + error.reason()});
        return 0;
    }
}

int NewsFetchCommand::fetchFrom(AppContext &context, QWidget *parent, FeedSource &source,
                                const std::function<void()> &cancel)
{
    QStringList notes;
    QSet<QString> storedNames;
    try {
        storedNames = Feeds::storedNames(context.db);
    } catch (const DbError &error) {
        NewsLog::append({QStringLiteral("خبرنامه: ") + error.message()});
        return 0;
    }

    FeedFetchProgress progress(parent);
    QObject::connect(&progress, &FeedFetchProgress::cancelRequested, &progress, cancel);
    progress.show();

    int stored = 0;
    bool storeFailed = false;
    // Runs on the interface thread, which owns the database connection.
    const auto keep = [&](const QString &name, const QByteArray &bytes) {
        if (storeFailed)
            return;
        try {
            if (Feeds::storeDownloaded(context.db, name, bytes))
                ++stored;
        } catch (const DbError &error) {
            storeFailed = true;
            notes.append(QStringLiteral("خبرنامه: ذخیره پیام ناتمام ماند: ") + error.message());
            cancel();
        }
    };
    NewsFetch::Outcome outcome;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        outcome = NewsFetch::run(source, storedNames, [&](const QString &name, const QByteArray &bytes) {
            QMetaObject::invokeMethod(&progress, [&keep, name, bytes] { keep(name, bytes); }, Qt::QueuedConnection);
        });
    }));
    QEventLoop loop;
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    loop.exec();
    worker->wait();
    // Messages handed over just before the thread ended are stored before the window closes.
    QCoreApplication::sendPostedEvents(&progress, QEvent::MetaCall);

    // A cancel caused by a failed store is reported as that failure only.
    if (storeFailed && outcome.cancelled)
        outcome.notes.removeLast();
    NewsLog::append(outcome.notes + notes);
    NewsLog::appendSkipped(outcome.skipped);
    return stored;
}
