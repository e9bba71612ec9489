#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include "core/backup/StatementScanner.h"

// Splits a statement file into statements by the rules of StatementScanner, so that the earlier
// program's archives split as it split them. Comments stay in the statement's text (the parser
// refuses them). The file's bytes are split before they are
// decoded: ";", the quotes and the comment marks are ASCII, which neither UTF-8 nor
// Windows-1256 uses inside another character.
//
// The file may come in pieces, as an archive entry inflates: the splitter holds only the bytes of
// the statement not yet complete, so a restore's memory does not grow with the file.
class StatementSplitter
{
public:
    // The whole file at once; `start` bytes at its beginning belong to no statement.
    explicit StatementSplitter(const QByteArray &data, qsizetype start = 0);
    // A file to come piece by piece through append(), then finish().
    StatementSplitter() = default;

    struct Statement
    {
        QByteArray text;             // without the closing ";"
        bool holdsSomething = false; // a byte other than space, tab, CR or LF
        qsizetype offset = 0;        // where it starts in the file
    };

    void append(QByteArrayView piece);
    // No piece follows: what comes after the last ";" is the last statement.
    void finish();

    // The next complete statement: true with `statement` filled, false when the pieces so far
    // end inside a statement, or at the end of the file.
    bool next(Statement &statement);
    // The whole file at once: the next statement; at the end what is left (possibly nothing).
    Statement next();
    bool atEnd() const { return m_finished && m_begin >= m_buffer.size(); }

private:
    QByteArray m_buffer;    // from the start of the statement being read
    qsizetype m_begin = 0;  // where that statement starts in m_buffer
    qsizetype m_read = 0;   // bytes of it the scanner has read
    qsizetype m_origin = 0; // where m_buffer starts in the file
    StatementScanner m_scanner;
    bool m_finished = false;
};
