#include "core/news/NewsFetch.h"

#include "core/news/FeedName.h"
#include "core/news/FeedSource.h"
#include "db/DbError.h"

NewsFetch::Outcome NewsFetch::run(FeedSource &source, const QSet<QString> &storedNames,
                                  const std::function<void(const QString &, const QByteArray &)> &received)
{
    Outcome outcome;
    try {
        QSet<QString> seen = storedNames;
        for (const QString &name : source.listNames()) {
            if (seen.contains(name))
                continue;
            if (const QString refusal = FeedName::refusal(name); !refusal.isEmpty()) {
                outcome.skipped.append(QStringLiteral("خبرنامه: نام «%1» پذیرفته نشد (%2)")
                                           .arg(FeedName::printable(name), refusal));
                continue;
            }
            seen.insert(name);
            QByteArray bytes;
            try {
                bytes = source.download(name, MaxMessageBytes);
            } catch (const FeedTooLarge &) {
                outcome.skipped.append(QStringLiteral("خبرنامه: پیام «%1» بزرگتر از %2 بایت است و دریافت نشد")
                                           .arg(FeedName::printable(name))
                                           .arg(MaxMessageBytes));
                continue;
            }
            received(name, bytes);
            ++outcome.received;
        }
    } catch (const FeedSourceError &error) {
        outcome.failed = true;
        outcome.cancelled = error.cancelled();
        outcome.notes.append(QStringLiteral("خبرنامه: دریافت ناتمام ماند: ") + error.reason());
    } catch (const DbError &error) {
        outcome.failed = true;
        outcome.notes.append(QStringLiteral("خبرنامه: ذخیره پیام ناتمام ماند: ") + error.message());
    }
    return outcome;
}
