#pragma once

#include <QByteArray>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

// Pieces of an archive's entry handed from the thread that makes them to the thread that
// compresses them, a few at a time: reading the database and deflating then take turns no longer,
// and memory holds no more than `capacity` pieces whatever the size of the entry.
class PieceQueue
{
public:
    explicit PieceQueue(int capacity);

    // The maker's side: waits for room; false when the taker has stopped, so the maker stops too.
    // An empty piece ends the entry.
    bool push(QByteArray piece);
    // The maker failed: the taker's next pop() gives nothing.
    void abandon();

    // The taker's side: waits for the next piece; empty at the end of the entry (and again after
    // it), nothing when the maker has abandoned it.
    std::optional<QByteArray> pop();
    // The taker takes no more pieces: a waiting push() gives false.
    void stop();

private:
    const int m_capacity;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<QByteArray> m_pieces;
    bool m_ended = false;
    bool m_abandoned = false;
    bool m_stopped = false;
};
