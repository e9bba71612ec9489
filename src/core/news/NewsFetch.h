#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class FeedSource;

// The network half of fetching the newsletter, with no database: lists the folder, leaves out
// names already stored and names that are not plain file names, and downloads each new message
// into memory (never into a file), handing it to `received` in the server's order. The caller
// stores each message as it arrives, so what arrived before a failure stays. It may run on a
// thread of its own; `received` is then called on that thread.
namespace NewsFetch {

// A message file is a short text: anything larger is skipped.
inline constexpr qint64 MaxMessageBytes = 64 * 1024;

struct Outcome
{
    int received = 0;
    // The failure that ended the fetch, for the error log.
    QStringList notes;
    // One line per name left out on purpose (not a plain file name, a message too large): the
    // publisher's doing, told to the user and kept in the notice log, not the error log.
    QStringList skipped;
    bool failed = false;
    bool cancelled = false;
    // Ended before the login: the server offers no TLS and plain login is not allowed for it.
    bool tlsRefused = false;
};

Outcome run(FeedSource &source, const QSet<QString> &storedNames,
            const std::function<void(const QString &name, const QByteArray &bytes)> &received);

// What the user is told once a fetch is over: how many new messages were stored, also none,
// whether the fetch ended early, and the names left out.
QString summary(const Outcome &outcome, int stored);

// The question before the password goes to `host` unencrypted, and what is said when the user
// has refused that for the server before.
QString plainLoginQuestion(const QString &host);
QString plainLoginRefusedText(const QString &host);

} // namespace NewsFetch
