#include "core/backup/StatementScanner.h"

#include <array>
#include <cstring>

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The bytes that may change the state outside quotes and comments: a quote, the ";", and the
// second byte of "/*" and "--". Any other byte there only becomes the previous one, so runs of
// them are passed at once: a statement file is almost all such bytes and quoted text.
constexpr std::array<bool, 256> NormalStops = [] {
    std::array<bool, 256> stops{};
    for (const unsigned char c : {'\'', '"', ';', '*', '-'})
        stops[c] = true;
    return stops;
}();

} // namespace

qsizetype StatementScanner::findEnd(const char *bytes, qsizetype size)
{
    if (size <= 0)
        return -1;
    qsizetype i = 0;
    // Until the first byte that is not blank the state is Normal, and blanks change nothing else.
    if (!m_holdsSomething) {
        while (i < size && isBlank(bytes[i]))
            ++i;
        if (i == size) {
            m_previous = bytes[size - 1];
            return -1;
        }
        if (i > 0)
            m_previous = bytes[i - 1];
        // A ";" at once ends a statement that holds nothing.
        if (bytes[i] == ';')
            return i;
        m_holdsSomething = true;
    }
    while (i < size) {
        switch (m_state) {
        case State::Quoted:
        case State::DoubleQuoted: {
            const char quote = m_state == State::Quoted ? '\'' : '"';
            const void *found = std::memchr(bytes + i, quote, size_t(size - i));
            if (!found) {
                m_previous = bytes[size - 1];
                return -1;
            }
            i = static_cast<const char *>(found) - bytes;
            m_state = State::Normal;
            m_previous = quote;
            ++i;
            break;
        }
        case State::Normal: {
            const qsizetype from = i;
            while (i < size && !NormalStops[static_cast<unsigned char>(bytes[i])])
                ++i;
            if (i > from)
                m_previous = bytes[i - 1];
            if (i == size)
                return -1;
            const char c = bytes[i];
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
            m_previous = c;
            ++i;
            break;
        }
        case State::BlockComment: {
            const char c = bytes[i];
            if (m_previous == '*' && c == '/')
                m_state = State::Normal;
            m_previous = c;
            ++i;
            break;
        }
        case State::LineComment: {
            const char c = bytes[i];
            if (c == '\n' || c == '\r')
                m_state = State::Normal;
            m_previous = c;
            ++i;
            break;
        }
        }
    }
    return -1;
}
