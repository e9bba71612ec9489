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
    // One line for the failure that ended the fetch, for the error log.
    QStringList notes;
    // One line per name left out on purpose (not a plain file name, a message too large): no
    // fault, so for the notice log.
    QStringList skipped;
    bool failed = false;
    bool cancelled = false;
};

Outcome run(FeedSource &source, const QSet<QString> &storedNames,
            const std::function<void(const QString &name, const QByteArray &bytes)> &received);

} // namespace NewsFetch
