#include "core/backup/StatementScanner.h"

namespace {
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
} // namespace

qsizetype StatementScanner::findEnd(const char *bytes, qsizetype size)
{
    for (qsizetype i = 0; i < size; ++i) {
        const char c = bytes[i];
        switch (m_state) {
        case State::Normal:
            if (m_previous == '/' && c == '*')
                m_state = State::BlockComment;
            else if (m_previous == '-' && c == '-')
                m_state = State::LineComment;
            else if (c == '\'')
                m_state = State::Quoted;
            else if (c == '"')
                m_state = State::DoubleQuoted;
            else if (c == ';')
                return i;
            break;
        case State::BlockComment:
            if (m_previous == '*' && c == '/')
                m_state = State::Normal;
            break;
        case State::LineComment:
            if (c == '\n' || c == '\r')
                m_state = State::Normal;
            break;
        case State::Quoted:
            if (c == '\'')
                m_state = State::Normal;
            break;
        case State::DoubleQuoted:
            if (c == '"')
                m_state = State::Normal;
            break;
        }
        m_previous = c;
        if (!m_holdsSomething && !isBlank(c))
            m_holdsSomething = true;
    }
    return -1;
}
