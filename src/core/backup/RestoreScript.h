#pragma once

#include "core/backup/InsertStatement.h"
#include "core/backup/InsertStatementParser.h"
#include "core/backup/RestoreCatalog.h"
#include "core/backup/StatementSplitter.h"

#include <QByteArray>
#include <QStringDecoder>

// The statements of a statement file, read one after the other and checked against the
// catalog: each must be an insert the parser reads, into a table and columns of the catalog,
// every column at most once and one value for each. A file that starts with the UTF-8 byte-order
// mark is UTF-8; any other is Windows-1256, as the earlier program wrote it.
//
// Replay stops at the first statement that holds nothing (the blank tail after the last ";").
// Anything after such an empty statement is refused rather than ignored: the backup never
// writes it, so it is damage or something added to the file.
//
// The file comes piece by piece (append(), then finish()), as its archive entry inflates; rows
// are read from the pieces given so far.
class RestoreScript
{
public:
    explicit RestoreScript(const RestoreCatalog &catalog);
    // The whole file at once.
    RestoreScript(const QByteArray &file, const RestoreCatalog &catalog);

    void append(QByteArrayView piece);
    // No piece follows.
    void finish();

    struct Row
    {
        const RestoreCatalog::Table *table = nullptr;
        QStringList columns; // as in the schema
        QVariantList values;
    };

    // The next row: true with `row` filled; false when the pieces so far hold no further
    // statement, at the end, or with refusal() set when the statement is refused.
    bool next(Row &row);
    // Why the last statement was refused, naming it by its number; empty when none was.
    QString refusal() const { return m_refusal; }
    // Statements read so far.
    qint64 statementsRead() const { return m_count; }

    bool isUtf8() const { return m_utf8; }

private:
    bool refuse(const QString &reason, const QByteArray &text);
    bool checkRestIsEmpty();
    // Decides the encoding from the file's first bytes, once enough of them have come.
    void readHead(bool complete);

    const RestoreCatalog &m_catalog;
    bool m_utf8 = false;
    QByteArray m_head; // the first bytes, kept until the encoding is known
    bool m_headRead = false;
    StatementSplitter m_splitter;
    QStringDecoder m_decoder;
    QString m_refusal;
    qint64 m_count = 0;
    bool m_done = false;
    bool m_emptyRead = false; // the statement that holds nothing was read
    // The table and the columns of the last statement read, as written and as in the schema.
    QString m_tableWritten;
    const RestoreCatalog::Table *m_table = nullptr;
    QStringList m_columnsWritten;
    QStringList m_columns;
    // What the last statement read held before its values, for the parser.
    InsertStatementParser::Head m_lastHead;
};
