#include "core/backup/StatementSplitter.h"

#include "core/backup/StatementScanner.h"

StatementSplitter::StatementSplitter(const QByteArray &data, qsizetype start) : m_data(data), m_pos(start) {}

StatementSplitter::Statement StatementSplitter::next()
{
    Statement statement;
    statement.offset = m_pos;
    StatementScanner scanner;
    const qsizetype begin = m_pos;
    const qsizetype end = scanner.findEnd(m_data.constData() + begin, m_data.size() - begin);
    statement.holdsSomething = scanner.holdsSomething();
    if (end < 0) {
        statement.text = m_data.mid(begin);
        m_pos = m_data.size();
    } else {
        statement.text = m_data.mid(begin, end);
        m_pos = begin + end + 1;
    }
    return statement;
}
