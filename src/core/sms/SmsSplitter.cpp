/*
 * Walks the pasted lines once and gathers them until a blank line or an opening line ends the
 * message, with two flags for what the gathered lines already hold. The tests look at a normalized
 * copy, while the message keeps the characters as pasted.
 */
#include "core/sms/SmsSplitter.h"

#include "core/sms/SmsPatterns.h"

#include <QRegularExpression>

namespace SmsSplitter {

QStringList split(const QString &pasted)
{
    // "\r\n" stands first so that the pair is one break; read as two, it would put a blank line,
    // and so a cut, after each line.
    static const QRegularExpression lineBreak(QStringLiteral("\\r\\n|\\r|\\n|\\x{2028}|\\x{2029}"));
    QStringList messages;
    QStringList lines;
    bool hasDate = false;
    bool hasAmount = false;
    const auto flush = [&] {
        if (!lines.isEmpty())
            messages << lines.join(u'\n');
        lines.clear();
        hasDate = false;
        hasAmount = false;
    };
    for (const QString &raw : pasted.split(lineBreak)) {
        const QString line = raw.trimmed();
        if (line.isEmpty()) {
            flush();
            continue;
        }
        const QString normalized = SmsPatterns::normalized(line);
        // A message without a date ends where the next one brings its own amount.
        if (hasAmount && (hasDate || SmsPatterns::hasAmount(normalized)) &&
            SmsPatterns::startsMessage(normalized))
            flush();
        lines << line;
        // Set after the cut, so an opening line counts for its own message.
        hasDate = hasDate || SmsPatterns::hasDate(normalized);
        hasAmount = hasAmount || SmsPatterns::hasAmount(normalized);
    }
    flush();
    return messages;
}

} // namespace SmsSplitter
