/*
 * Gives the current time, or a fixed one while a valid value is set, from shared static storage.
 */
#include "calendar/Clock.h"

namespace {
QDateTime &fixedNow()
{
    static QDateTime value;
    return value;
}
} // namespace

QDateTime Clock::now()
{
    return fixedNow().isValid() ? fixedNow() : QDateTime::currentDateTime();
}

QDate Clock::today()
{
    return now().date();
}

void Clock::setFixedNow(const QDateTime &fixed)
{
    fixedNow() = fixed;
}
