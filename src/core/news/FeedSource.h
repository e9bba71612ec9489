#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <stdexcept>

// Where the newsletter's messages come from: the names in the publisher's folder and the bytes
// of one message. The FTP client implements it (src/net); the fetch itself depends only on this.
class FeedSource
{
public:
    virtual ~FeedSource() = default;

    // The file names of the message folder, in the server's order.
    virtual QStringList listNames() = 0;
    // The message's bytes; a message larger than maxBytes throws FeedTooLarge and the rest of the
    // fetch goes on.
    virtual QByteArray download(const QString &name, qint64 maxBytes) = 0;
};

// The connection failed or was cancelled: the fetch ends, keeping what it stored.
class FeedSourceError : public std::runtime_error
{
public:
    explicit FeedSourceError(const QString &reason, bool cancelled = false)
        : std::runtime_error(reason.toStdString()), m_reason(reason), m_cancelled(cancelled)
    {
    }
    QString reason() const { return m_reason; }
    bool cancelled() const { return m_cancelled; }

private:
    QString m_reason;
    bool m_cancelled;
};

// One message over the size limit: skipped, not fatal.
class FeedTooLarge : public std::runtime_error
{
public:
    FeedTooLarge() : std::runtime_error("message over the size limit") {}
};
