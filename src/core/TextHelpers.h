#pragma once

#include <QChar>
#include <QString>

// Flags are stored as one-character texts: "1" for yes, "0" for no.
QString boolToText(bool value);
// True exactly when the text is "1" (no trimming: "1 " is false).
bool textIsTrue(const QString &text);

// The text with fill put in front until it is length characters long; a longer text comes
// back unchanged.
QString leftPad(QChar fill, const QString &text, int length);

// Every occurrence of find replaced, scanning left to right; the replacement is not scanned
// again. An empty find leaves the text unchanged.
QString replaceAll(const QString &text, const QString &find, const QString &replacement);
