#pragma once

#include "core/news/FeedSource.h"
#include "core/news/NewsSettings.h"

#include <atomic>

// The newsletter's messages read from the publisher's FTP server with libcurl: passive mode
// (extended passive allowed), IPv4, no proxy, TLS when the server offers it (the password travels
// with the login), and 5 s limits on connecting, on each server reply and on a stalled transfer.
// One handle serves the listing and every download, so the fetch logs in once. Used from one
// thread at a time; cancel() may be called from any thread and ends the transfer under way.
class FtpFeedSource : public FeedSource
{
public:
    static constexpr long TimeoutMs = 5000;

    explicit FtpFeedSource(const NewsSettings &settings);
    ~FtpFeedSource() override;
    FtpFeedSource(const FtpFeedSource &) = delete;
    FtpFeedSource &operator=(const FtpFeedSource &) = delete;

    QStringList listNames() override;
    QByteArray download(const QString &name, qint64 maxBytes) override;

    void cancel() { m_cancelled = true; }

private:
    QByteArray folderUrl() const;
    // Runs the prepared transfer into m_body; throws FeedSourceError with curl's reason.
    void perform(const QByteArray &url);

    static size_t onData(char *data, size_t size, size_t count, void *self);
    static int onProgress(void *self, long long, long long, long long, long long);

    NewsSettings m_settings;
    void *m_curl = nullptr;
    QByteArray m_body;
    // curl's own description of the last failure (CURLOPT_ERRORBUFFER).
    QByteArray m_errorText;
    qint64 m_limit = 0;
    bool m_overLimit = false;
    std::atomic<bool> m_cancelled = false;
};
