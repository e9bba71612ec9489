#pragma once

#include <QString>
#include <QStringList>

// The keys a search found and the one the user is looking at, stepped with "previous" and
// "next". A search without hits leaves the earlier list in place, so the user keeps stepping
// through what was found before.
class SearchHits
{
public:
    // Takes the new hits and goes to the first; returns false (keeping the old list) when
    // there are none.
    bool replace(const QStringList &keys);

    bool isEmpty() const { return m_keys.isEmpty(); }
    int count() const { return int(m_keys.size()); }
    // Empty while there are no hits.
    QString current() const;

    bool canPrior() const { return m_position > 0; }
    bool canNext() const { return m_position >= 0 && m_position < m_keys.size() - 1; }
    // Each returns the key moved to; it stays on the same key at either end.
    QString prior();
    QString next();

private:
    QStringList m_keys;
    int m_position = -1;
};
