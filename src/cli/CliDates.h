#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class CliIo;

// The dates typed on kelvaro-cli's command line, in any digits and the short-year forms the date
// boxes take. On a refusal the reason goes to standard error as "TYPED: reason".
namespace CliDates {

// A typed date as a stored date text; nothing when it is not a Solar Hijri date.
std::optional<QString> argument(const QString &typed, CliIo &io);

// The first argument as a date, or today (KVR_TODAY) when there is none.
std::optional<QString> firstOrToday(const QStringList &arguments, CliIo &io);

} // namespace CliDates
