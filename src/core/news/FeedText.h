#pragma once

#include <QByteArray>
#include <QString>

// The text of a downloaded message: a byte-order mark selects UTF-8 or UTF-16; without one,
// bytes that are valid UTF-8 are UTF-8 (Windows-1256 Persian text is almost never valid UTF-8,
// since its letters are lone bytes above 0x7F), and anything else is in the publisher's
// single-byte code page, Windows-1256.
QString decodeFeedText(const QByteArray &bytes);
