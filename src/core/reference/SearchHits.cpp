/*
 * Steps through found keys; the position leaves -1 only when replace takes a non-empty list, so
 * current always has a valid index for at().
 */
#include "core/reference/SearchHits.h"

bool SearchHits::replace(const QStringList &keys)
{
    if (keys.isEmpty())
        return false;
    m_keys = keys;
    m_position = 0;
    return true;
}

QString SearchHits::current() const
{
    return m_position >= 0 ? m_keys.at(m_position) : QString();
}

QString SearchHits::prior()
{
    if (canPrior())
        --m_position;
    return current();
}

QString SearchHits::next()
{
    if (canNext())
        ++m_position;
    return current();
}
