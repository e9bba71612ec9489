#pragma once

#include <QString>

// Message names come from the publisher's server and are not trusted: a name is fetched and
// stored only when it is a plain file name (no folder part, no "." or "..", no control
// characters) that fits the Feeds column. A name is never turned into a local path.
namespace FeedName {

inline constexpr int MaxLength = 30;

// Empty when the name is acceptable, else why it is refused (for the error log).
QString refusal(const QString &name);

// The name as the error log may show it: control characters (a line break would forge a log
// line) become "?", and a very long name is cut.
QString printable(const QString &name);

} // namespace FeedName
