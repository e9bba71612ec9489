#pragma once

#include <QtGlobal>

// The byte rules that end a statement of a statement file, the way the earlier program read its
// backups: a ";" ends a statement unless it lies inside single or double quotes or a comment
// ("--" to the end of the line, "/*" to "*/"). A doubled quote leaves and re-enters the quoted
// state, so it never ends one. The scanner keeps its state between calls, so a statement may be
// fed in pieces (as an archive entry inflates) or whole.
class StatementScanner
{
public:
    // Reads bytes [0, size) of one statement; the index of the ";" that ends it, or -1 when all
    // of them belong to it. Call reset() before the next statement.
    qsizetype findEnd(const char *bytes, qsizetype size);
    void reset() { *this = StatementScanner(); }

    // A byte other than space, tab, CR or LF was read since the last reset.
    bool holdsSomething() const { return m_holdsSomething; }

private:
    enum class State
    {
        Normal,
        BlockComment,
        LineComment,
        Quoted,
        DoubleQuoted,
    };

    State m_state = State::Normal;
    char m_previous = 0;
    bool m_holdsSomething = false;
};
