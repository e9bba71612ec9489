#include "core/news/FeedText.h"

#include <QStringDecoder>

QString decodeFeedText(const QByteArray &bytes)
{
    if (const std::optional<QStringConverter::Encoding> marked = QStringConverter::encodingForData(bytes)) {
        if (*marked == QStringConverter::Utf8 || *marked == QStringConverter::Utf16LE ||
            *marked == QStringConverter::Utf16BE) {
            QStringDecoder decoder(*marked); // skips the mark itself
            return decoder(bytes);
        }
    }
    // Stateless: a sequence cut off at the end is an error, not a wait for more bytes.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder decoder("windows-1256");
    return decoder(bytes);
}
