/*
 * Cuts a growing byte buffer into statements at the ends the scanner finds. When the file comes in
 * pieces, next() can be called until it gives false after each append(), and again after finish()
 * for the tail. A search that ran out of bytes resumes where it stopped.
 */
#include "core/backup/StatementSplitter.h"

StatementSplitter::StatementSplitter(const QByteArray &data, qsizetype start)
    : m_buffer(data), m_begin(start), m_origin(0), m_finished(true)
{
}

void StatementSplitter::append(QByteArrayView piece)
{
    // What was handed out is dropped before the buffer grows, so it holds one statement and a
    // piece at most.
    if (m_begin > 0) {
        // m_read counts from m_begin, so it stays valid when the statement moves to the front.
        m_buffer.remove(0, m_begin);
        m_origin += m_begin;
        m_begin = 0;
    }
    m_buffer.append(piece.data(), piece.size());
}

void StatementSplitter::finish()
{
    m_finished = true;
}

bool StatementSplitter::next(Statement &statement)
{
    if (m_begin >= m_buffer.size())
        return false;
    const qsizetype from = m_begin + m_read;
    const qsizetype end = m_scanner.findEnd(m_buffer.constData() + from, m_buffer.size() - from);
    if (end < 0 && !m_finished) {
        m_read = m_buffer.size() - m_begin;
        return false;
    }
    // With "ab" read earlier (m_read 2) and ";" just appended, findEnd gives 0 and the length is
    // 2.
    const qsizetype length = end < 0 ? m_buffer.size() - m_begin : m_read + end;
    statement.text = m_buffer.mid(m_begin, length);
    statement.holdsSomething = m_scanner.holdsSomething();
    statement.offset = m_origin + m_begin;
    m_begin = end < 0 ? m_buffer.size() : m_begin + length + 1;
    m_read = 0;
    m_scanner.reset();
    return true;
}

StatementSplitter::Statement StatementSplitter::next()
{
    Statement statement;
    statement.offset = m_origin + m_begin;
    next(statement);
    return statement;
}
