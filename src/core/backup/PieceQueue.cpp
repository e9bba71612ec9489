/*
 * Both sides sleep on one condition variable, and every change of state wakes both so that each
 * tests its own condition again.
 */
#include "core/backup/PieceQueue.h"

#include <utility>

PieceQueue::PieceQueue(int capacity) : m_capacity(capacity) {}

bool PieceQueue::push(QByteArray piece)
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_stopped || int(m_pieces.size()) < m_capacity; });
    if (m_stopped)
        return false;
    m_pieces.push_back(std::move(piece));
    m_changed.notify_all();
    return true;
}

void PieceQueue::abandon()
{
    const std::lock_guard lock(m_mutex);
    m_abandoned = true;
    m_changed.notify_all();
}

std::optional<QByteArray> PieceQueue::pop()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_abandoned || m_ended || !m_pieces.empty(); });
    if (m_abandoned)
        return std::nullopt;
    // The wait passes an empty deque only once m_ended is set, so this answers each pop() after
    // the end without blocking.
    if (m_pieces.empty())
        return QByteArray();
    QByteArray piece = std::move(m_pieces.front());
    m_pieces.pop_front();
    // Noted when the empty piece is taken, not pushed, so pieces queued before it still come out.
    m_ended = piece.isEmpty();
    m_changed.notify_all();
    return piece;
}

void PieceQueue::stop()
{
    const std::lock_guard lock(m_mutex);
    m_stopped = true;
    m_changed.notify_all();
}
