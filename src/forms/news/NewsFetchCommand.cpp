#include "forms/news/NewsFetchCommand.h"

#include "core/news/Feeds.h"
#include "core/news/NewsLog.h"
#include "core/news/NewsSettings.h"
#include "db/DbError.h"
#include "forms/news/FeedFetchProgress.h"
#include "net/FeedServerSettings.h"
#include "net/FtpFeedSource.h"
#include "ui/AppContext.h"
#include "ui/MessageDlgRtl.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>

#include <memory>

int NewsFetchCommand::fetch(AppContext &context, QWidget *parent)
{
    NewsSettings settings = FeedServerSettings::read();
    if (settings.host.isEmpty()) {
        MessageDlgRtl(NoNewsServerMessage, MsgKind::Information, MsgButton::Ok);
        return 0;
    }
    Result result;
    for (;;) {
        try {
            FtpFeedSource source(settings);
            result = fetchFrom(context, parent, source, [&source] { source.cancel(); });
        } catch (const FeedSourceError &error) {
            NewsLog::append({QStringLiteral("خبرنامه: ") + error.reason()});
            return 0;
        }
        if (!result.outcome.tlsRefused)
            break;
        if (settings.plainLogin == NewsSettings::PlainLogin::Refused) {
            MessageDlgRtl(NewsFetch::plainLoginRefusedText(settings.host), MsgKind::Warning, MsgButton::Ok);
            return 0;
        }
        const bool allowed =
            MessageDlgRtl(NewsFetch::plainLoginQuestion(settings.host), MsgKind::Confirmation,
                          MsgButton::Yes | MsgButton::No) == MsgResult::Yes;
        settings.plainLogin = allowed ? NewsSettings::PlainLogin::Allowed : NewsSettings::PlainLogin::Refused;
        NewsSettings::rememberPlainLogin(settings.host, settings.plainLogin);
        if (!allowed)
            return 0;
    }
    MessageDlgRtl(NewsFetch::summary(result.outcome, result.stored), MsgKind::Information, MsgButton::Ok);
    return result.stored;
}

NewsFetchCommand::Result NewsFetchCommand::fetchFrom(AppContext &context, QWidget *parent, FeedSource &source,
                                                     const std::function<void()> &cancel)
{
    QStringList notes;
    QSet<QString> storedNames;
    try {
        storedNames = Feeds::storedNames(context.db);
    } catch (const DbError &error) {
        NewsLog::append({QStringLiteral("خبرنامه: ") + error.message()});
        Result failed;
        failed.outcome.failed = true;
        return failed;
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
            QMetaObject::invokeMethod(
                &progress, [&keep, name, bytes] { keep(name, bytes); }, Qt::QueuedConnection);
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
    if (storeFailed && outcome.cancelled) {
        outcome.notes.removeLast();
        outcome.cancelled = false;
    }
    // A server without TLS is the user's question, not a fault.
    if (!outcome.tlsRefused)
        NewsLog::append(outcome.notes + notes);
    NewsLog::appendSkipped(outcome.skipped);
    outcome.notes += notes;
    outcome.failed = outcome.failed || storeFailed;
    return {stored, outcome};
}
