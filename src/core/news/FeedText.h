#pragma once

#include <QByteArray>
#include <QString>

// The text of a downloaded message: a byte-order mark selects UTF-8 or UTF-16; without one the
// file is in the publisher's single-byte code page, Windows-1256.
QString decodeFeedText(const QByteArray &bytes);
