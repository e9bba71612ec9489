#pragma once

#include <QByteArray>

// Splits a statement file into statements by the rules of StatementScanner, so that the earlier
// program's archives split as it split them. Comments stay in the statement's text (the parser
// refuses them). The file's bytes are split before they are
// decoded: ";", the quotes and the comment marks are ASCII, which neither UTF-8 nor
// Windows-1256 uses inside another character.
class StatementSplitter
{
public:
    // `data` must outlive the splitter.
    explicit StatementSplitter(const QByteArray &data, qsizetype start = 0);

    struct Statement
    {
        QByteArray text;             // without the closing ";"
        bool holdsSomething = false; // a byte other than space, tab, CR or LF
        qsizetype offset = 0;        // where it starts in the data
    };

    // The next statement; at the end of the data what is left (possibly nothing).
    Statement next();
    bool atEnd() const { return m_pos >= m_data.size(); }

private:
    const QByteArray &m_data;
    qsizetype m_pos;
};
