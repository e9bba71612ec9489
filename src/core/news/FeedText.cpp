/*
 * Picks one decoder from the first bytes and runs the whole array through it; a mark of any
 * encoding but the three tested counts as none.
 */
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
    QStringDecoder decoder("windows-1256");
    return decoder(bytes);
}
