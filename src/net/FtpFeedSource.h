#pragma once

#include "core/news/FeedSource.h"
#include "core/news/NewsSettings.h"

#include <atomic>

// The newsletter's messages read from the publisher's FTP server with libcurl: passive mode
// (extended passive allowed), IPv4, no proxy, and TLS before the login, since the password
// travels with it. A server without TLS gets the password only when the user allowed plain login
// for it (NewsSettings::plainLogin); otherwise nothing is sent and FeedSourceError says TlsRefused.
// Nothing the server sends is trusted to end: the listing and each message have a size cap, a
// transfer that slows to a trickle has stalled, and no transfer outlives its time limit. One
// handle serves the listing and every download, so the fetch logs in once. Used from one thread
// at a time; cancel() may be called from any thread and ends the transfer under way.
class FtpFeedSource : public FeedSource
{
public:
    static constexpr long TimeoutMs = 5000;
    // Names are at most 30 characters: a listing of tens of thousands fits.
    static constexpr qint64 MaxListingBytes = 1024 * 1024;
    // Below this rate for the stall time a transfer is given up.
    static constexpr long MinBytesPerSecond = 100;

    struct Limits
    {
        long stallSeconds = TimeoutMs / 1000;
        // Login, listing or message: the whole of one transfer. A server dribbling its control
        // replies is not a data transfer that can stall, so this is what ends it.
        long transferSeconds = 60;
    };

    explicit FtpFeedSource(const NewsSettings &settings);
    FtpFeedSource(const NewsSettings &settings, Limits limits);
    ~FtpFeedSource() override;
    FtpFeedSource(const FtpFeedSource &) = delete;
    FtpFeedSource &operator=(const FtpFeedSource &) = delete;

    // Throws FeedSourceError when the listing passes MaxListingBytes.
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
