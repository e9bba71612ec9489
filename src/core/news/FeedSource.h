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
    enum class Kind
    {
        Failed,
        Cancelled,
        // The server does not offer TLS and plain login was not allowed for it: nothing was
        // sent, and the caller may ask the user whether to log in without it.
        TlsRefused,
    };

    explicit FeedSourceError(const QString &reason, Kind kind = Kind::Failed)
        : std::runtime_error(reason.toStdString()), m_reason(reason), m_kind(kind)
    {
    }
    QString reason() const { return m_reason; }
    Kind kind() const { return m_kind; }
    bool cancelled() const { return m_kind == Kind::Cancelled; }

private:
    QString m_reason;
    Kind m_kind;
};

// One message over the size limit: skipped, not fatal.
class FeedTooLarge : public std::runtime_error
{
public:
    FeedTooLarge() : std::runtime_error("message over the size limit") {}
};
