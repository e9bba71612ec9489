/*
 * A small state machine over the bytes: next() reads on from m_pos until a semicolon in the normal
 * state and leaves m_pos behind it. The state starts afresh with each call, so quotes and comments
 * never carry over from one statement to the next. Data left without a closing semicolon comes
 * back as a last statement.
 */
#include "core/backup/StatementSplitter.h"

namespace {
enum class State
{
    Normal,
    BlockComment,
    LineComment,
    Quoted,
    DoubleQuoted,
};

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
} // namespace

StatementSplitter::StatementSplitter(const QByteArray &data, qsizetype start) : m_data(data), m_pos(start) {}

StatementSplitter::Statement StatementSplitter::next()
{
    Statement statement;
    statement.offset = m_pos;
    State state = State::Normal;
    // Two-byte marks such as "--" are recognised by their second byte, with the first one
    // remembered here.
    char previous = 0;
    const qsizetype begin = m_pos;
    const char *bytes = m_data.constData();
    const qsizetype size = m_data.size();
    while (m_pos < size) {
        const char c = bytes[m_pos++];
        switch (state) {
        case State::Normal:
            if (previous == '/' && c == '*')
                state = State::BlockComment;
            else if (previous == '-' && c == '-')
                state = State::LineComment;
            else if (c == '\'')
                state = State::Quoted;
            else if (c == '"')
                state = State::DoubleQuoted;
            else if (c == ';') {
                // The semicolon is already consumed, hence the -1. It is left out of
                // holdsSomething too, so ";;" yields an empty statement.
                statement.text = m_data.mid(begin, m_pos - 1 - begin);
                return statement;
            }
            break;
        case State::BlockComment:
            if (previous == '*' && c == '/')
                state = State::Normal;
            break;
        case State::LineComment:
            if (c == '\n' || c == '\r')
                state = State::Normal;
            break;
        case State::Quoted:
            if (c == '\'')
                state = State::Normal;
            break;
        case State::DoubleQuoted:
            if (c == '"')
                state = State::Normal;
            break;
        }
        previous = c;
        if (!statement.holdsSomething && !isBlank(c))
            statement.holdsSomething = true;
    }
    // An unclosed quote or block comment also ends up here, with the whole rest of the data as its
    // text.
    statement.text = m_data.mid(begin, m_pos - begin);
    return statement;
}
