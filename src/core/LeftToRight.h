#pragma once

#include <QString>

// A path, an SQL fragment or any other left-to-right text inside a Persian message, set apart
// as a left-to-right isolate (U+2066 … U+2069): without it the right-to-left paragraph moves its
// punctuation, so "/home/x" shows as "home/x/" and "(1, 'a');" loses its order.
QString leftToRightIsolate(const QString &text);
