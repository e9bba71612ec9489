#pragma once

#include <QByteArray>
#include <QString>
#include <QStringEncoder>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

class Database;
class QIODevice;
class QSqlQuery;

// The statement file of a backup: one "INSERT INTO <table> (<columns>) values (<values>);" and
// CR LF per row, table after table in the order the database lists them, every table but the
// Hafez verses (they ship with the program and a restore leaves them alone), and one more CR LF
// after a table's last row.
//
// The file is UTF-8 and starts with a byte-order mark: the earlier program's Windows-1256 has no
// Persian ی, no Persian digits, no ۀ and no emoji, so it silently changed what users typed. The
// mark is what tells a restore which of the two it reads.
namespace StatementWriter {

// Called after each table, skipped or not, with the tables done and the number of tables.
using Progress = std::function<void(int done, int total)>;

// The tables a backup holds and a restore empties, in the database's order.
QStringList backedUpTables(Database &db);
// The one table of data a backup skips: the text comes with the program.
inline const QString HafezTable = QStringLiteral("Hafez");
// False for the Hafez text, for the tables the database derives itself (DerivedTables.h) and for
// the journal of undo (UndoJournal.h): a restore starts a journal of its own.
bool isBackedUp(const QString &table);

// The file in pieces of about a megabyte, read from the database as they are asked for, so that
// the archive can take the file as it is made and the whole file never lies anywhere in plain
// text, neither on disk nor in memory.
class Stream
{
public:
    explicit Stream(Database &db, Progress progress = {});
    ~Stream();
    Stream(const Stream &) = delete;
    Stream &operator=(const Stream &) = delete;

    // The next piece: never empty until the end of the file, then empty. Throws DbError on a
    // failed read.
    QByteArray next();

private:
    static constexpr qsizetype PieceSize = 1 << 20;

    // Starts the next table that is backed up, passing the Hafez verses; false after the last.
    bool startTable();
    void finishTable();

    Database &m_db;
    const QStringList m_tables;
    const Progress m_progress;
    QStringEncoder m_utf8; // stateless: each part stands alone
    QByteArray m_buffer;   // keeps its room from piece to piece
    bool m_started = false;
    int m_next = 0; // the table being read, or the next one to start
    std::unique_ptr<QSqlQuery> m_rows;
    QByteArray m_head;
    int m_columnCount = 0;
    bool m_anyRow = false;
};

// Writes the whole file to `out`. Throws DbError on a failed read or write.
void write(Database &db, QIODevice &out, const Progress &progress = {});

// The literal of one value: NULL, a quoted text with every quote doubled, a plain decimal number
// (whole numbers without a fraction, never in scientific notation, "." as the separator), or
// X'…' for binary data.
QString literal(const QVariant &value);

} // namespace StatementWriter
