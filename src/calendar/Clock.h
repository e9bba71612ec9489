#pragma once

#include <QDateTime>

// The program's notion of "now". Tests fix it so that every "today" in the engine is known.
namespace Clock {
QDateTime now();
QDate today();
// An invalid value returns to the real clock.
void setFixedNow(const QDateTime &fixed);
} // namespace Clock
