/*
 * Walks the server's listing once and hands each new, acceptable message to the caller, then turns
 * the result into text for the user. A refused name or an oversized message costs only itself and
 * leaves a line in skipped. A source or database error ends the walk, but the Outcome still counts
 * what was handed over before it.
 */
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
                // Both values go in with one arg() call, so a "%2" inside the name is not taken
                // for a placeholder.
                outcome.skipped.append(
                    QStringLiteral("نام «%1» پذیرفته نشد (%2)").arg(FeedName::printable(name), refusal));
                continue;
            }
            // Entered before the download, so a name listed twice is tried once even when its
            // message is too large. A refused name never gets here, so each repeat of it adds
            // another skipped line.
            seen.insert(name);
            QByteArray bytes;
            try {
                bytes = source.download(name, MaxMessageBytes);
            } catch (const FeedTooLarge &) {
                outcome.skipped.append(QStringLiteral("پیام «%1» بزرگتر از %2 بایت است و دریافت نشد")
                                           .arg(FeedName::printable(name))
                                           .arg(MaxMessageBytes));
                continue;
            }
            // The callback may throw DbError, which ends the loop below. The count rises only
            // after it returns, so a message that failed to store is not counted.
            received(name, bytes);
            ++outcome.received;
        }
    } catch (const FeedSourceError &error) {
        outcome.failed = true;
        outcome.cancelled = error.cancelled();
        outcome.tlsRefused = error.kind() == FeedSourceError::Kind::TlsRefused;
        outcome.notes.append(QStringLiteral("خبرنامه: دریافت ناتمام ماند: ") + error.reason());
    } catch (const DbError &error) {
        outcome.failed = true;
        outcome.notes.append(QStringLiteral("خبرنامه: ذخیره پیام ناتمام ماند: ") + error.message());
    }
    return outcome;
}

QString NewsFetch::summary(const Outcome &outcome, int stored)
{
    // stored is the caller's own count and may be lower than outcome.received, since
    // Feeds::store() returns false for a name it already has.
    QString text = stored > 0 ? QStringLiteral("%1 پیام تازه دریافت شد.").arg(stored)
                              : QStringLiteral("پیام تازه‌ای دریافت نشد.");
    // A cancelled fetch has failed set as well, so this test must come first or the user would be
    // sent to the error log.
    if (outcome.cancelled)
        text += QStringLiteral("\nدریافت به درخواست شما متوقف شد.");
    else if (outcome.failed)
        text += QStringLiteral("\nدریافت ناتمام ماند؛ علت آن در گزارش خطاها ثبت شد.");
    // A hostile listing may refuse thousands of names: the box shows the first few.
    constexpr qsizetype ShownSkipped = 10;
    for (const QString &line : outcome.skipped.mid(0, ShownSkipped))
        text += u'\n' + line;
    // With 25 skipped names, 10 are listed and this line reports the other 15.
    if (outcome.skipped.size() > ShownSkipped)
        text += QStringLiteral("\nو %1 نام دیگر").arg(outcome.skipped.size() - ShownSkipped);
    return text;
}

QString NewsFetch::plainLoginQuestion(const QString &host)
{
    return QStringLiteral(
               "سرور خبرنامه (%1) ارتباط رمزگذاری‌شده ندارد و رمز عبور بی‌رمزگذاری فرستاده "
               "می‌شود.\n"
               "ورود بدون رمزگذاری به این سرور مجاز باشد؟")
        .arg(host);
}

QString NewsFetch::plainLoginRefusedText(const QString &host)
{
    return QStringLiteral(
               "سرور خبرنامه (%1) ارتباط رمزگذاری‌شده ندارد و ورود بدون رمزگذاری به آن مجاز "
               "نیست.\n"
               "در تنظیمات برنامه (زبانه «خبرنامه») می‌توانید آن را مجاز "
               "کنید.")
        .arg(host);
}
