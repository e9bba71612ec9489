/*
 * Turns the backed-up tables into INSERT statements, piece by piece and on demand. Stream::next()
 * fills a buffer row by row: startTable() opens a table's query and prepares the head of its
 * statements, appendLiteral() writes each value through a sink, and finishTable() moves on and
 * reports progress. The open query and the table index stay in the Stream between calls, so the
 * next piece goes on at the next row. write() drains a Stream into a device, while literal() sends
 * one value through the same formatting into a string.
 */
#include "core/backup/StatementWriter.h"

#include "core/SystemErrorText.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "db/DerivedTables.h"
#include "db/UndoJournal.h"

#include <QIODevice>
#include <QLocale>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringEncoder>

#include <charconv>
#include <cmath>

namespace {

// The rows of a table that are the user's. Every database has the rial among its units from its
// schema, and a restore puts it back (postRestoreUpgrade); left out, a backup of a database that
// holds nothing of the user's stays empty.
QString usersRows(const QString &table)
{
    // The clause begins with a space because startTable() appends it directly to the quoted table
    // name.
    if (table.compare(QLatin1StringView("Units"), Qt::CaseInsensitive) == 0)
        return QStringLiteral(" WHERE UnitId <> 0");
    return {};
}

// Where literals go: a string for literal(), or straight into the UTF-8 bytes of the file, so
// that a backup of millions of values makes no string of its own for most of them.
struct TextSink
{
    QString &text;
    void ascii(QLatin1StringView part) { text += part; }
    void chars(QStringView part) { text += part; }
};

struct Utf8Sink
{
    QByteArray &bytes;
    QStringEncoder &encoder; // stateless: each part stands alone
    void ascii(QLatin1StringView part) { bytes.append(part.data(), part.size()); }
    void chars(QStringView part)
    {
        const qsizetype used = bytes.size();
        // The buffer first grows by the most the encoder may need, then is cut back to where it
        // stopped; without the cut, unwritten bytes would end up in the file.
        bytes.resize(used + encoder.requiredSpace(part.size()));
        char *end = encoder.appendToBuffer(bytes.data() + used, part);
        bytes.resize(end - bytes.constData());
    }
};

template <typename Sink, typename Integer> void appendInteger(Sink &out, Integer value)
{
    // The longest 64-bit values take 20 characters, sign included. to_chars writes no terminator,
    // so the length comes from the end pointer.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.ascii(QLatin1StringView(digits, end - digits));
}

// Whole numbers up to 2^53 are exact in a double; beyond that (or with a fraction) the shortest
// text that reads back as the same double.
template <typename Sink> void appendNumber(Sink &out, double value)
{
    // Infinity has no decimal digits to write; 9e999 is beyond the range of a double, so SQLite
    // reads it back as infinity.
    if (std::isinf(value))
        out.ascii(value > 0 ? QLatin1StringView("9e999") : QLatin1StringView("-9e999"));
    else if (value == std::trunc(value) && std::fabs(value) < 9007199254740992.0)
        appendInteger(out, static_cast<qint64>(value));
    else
        out.chars(QString::number(value, 'f', QLocale::FloatingPointShortest));
}

template <typename Sink> void appendLiteral(Sink &out, const QVariant &value)
{
    // Null is tested before the type, because a null QVariant can still carry a type and would
    // otherwise be written as 0 or as an empty text.
    if (value.isNull()) {
        out.ascii(QLatin1StringView("NULL"));
        return;
    }
    switch (value.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
        appendInteger(out, value.toLongLong());
        return;
    case QMetaType::ULongLong:
    case QMetaType::UInt:
        appendInteger(out, value.toULongLong());
        return;
    case QMetaType::Double:
        appendNumber(out, value.toDouble());
        return;
    case QMetaType::QByteArray:
        out.ascii(QLatin1StringView("X'"));
        out.ascii(QLatin1StringView(value.toByteArray().toHex()));
        out.ascii(QLatin1StringView("'"));
        return;
    default:
        break;
    }
    const QString text = value.toString();
    out.ascii(QLatin1StringView("'"));
    qsizetype from = 0;
    // For it's, the first pass writes it' and one more quote, from becomes 3, and the tail s
    // follows after the loop, which gives 'it''s'.
    for (qsizetype quote = text.indexOf(u'\''); quote >= 0; quote = text.indexOf(u'\'', from)) {
        out.chars(QStringView(text).mid(from, quote + 1 - from));
        out.ascii(QLatin1StringView("'"));
        from = quote + 1;
    }
    out.chars(QStringView(text).mid(from));
    out.ascii(QLatin1StringView("'"));
}

void writeOrThrow(QIODevice &out, const QByteArray &bytes)
{
    if (out.write(bytes) != bytes.size())
        throw DbError(SystemErrorText::persian(out.errorString()), QStringLiteral("write backup statements"));
}

} // namespace

bool StatementWriter::isBackedUp(const QString &table)
{
    return table.compare(HafezTable, Qt::CaseInsensitive) != 0 && !DerivedTables::isDerived(table) &&
           !UndoJournal::isJournalTable(table);
}

QStringList StatementWriter::backedUpTables(Database &db)
{
    QStringList tables = db.tableNames();
    tables.removeIf([](const QString &table) { return !isBackedUp(table); });
    return tables;
}

QString StatementWriter::literal(const QVariant &value)
{
    QString text;
    TextSink sink{text};
    appendLiteral(sink, value);
    return text;
}

StatementWriter::Stream::Stream(Database &db, Progress progress)
    : m_db(db), m_tables(db.tableNames()), m_progress(std::move(progress)),
      m_utf8(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless)
{
    m_buffer.reserve(2 * PieceSize);
}

// Defined here, where QSqlQuery is a complete type: the header only declares it, and the
// unique_ptr could not delete it there.
StatementWriter::Stream::~Stream() = default;

bool StatementWriter::Stream::startTable()
{
    // m_next moves only in finishTable(), so it still names the open table while its rows are
    // read. Skipped tables go through finishTable() too, so the progress count reaches the total.
    while (m_next < m_tables.size()) {
        const QString &table = m_tables.at(m_next);
        if (isBackedUp(table)) {
            m_rows = std::make_unique<QSqlQuery>(
                m_db.exec(QStringLiteral("SELECT * FROM \"%1\"").arg(table) + usersRows(table)));
            const QSqlRecord record = m_rows->record();
            QStringList columns;
            for (int c = 0; c < record.count(); ++c)
                columns << record.fieldName(c);
            m_columnCount = record.count();
            m_head = (QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") +
                      columns.join(QStringLiteral(", ")) + QStringLiteral(") values ("))
                         .toUtf8();
            m_anyRow = false;
            return true;
        }
        finishTable();
    }
    return false;
}

void StatementWriter::Stream::finishTable()
{
    ++m_next;
    if (m_progress)
        m_progress(m_next, m_tables.size());
}

QByteArray StatementWriter::Stream::next()
{
    m_buffer.resize(0);
    if (!m_started) {
        // With no rows to write, the first piece is just these three bytes and the second is
        // empty, which ends the loop in write().
        m_buffer += QByteArrayLiteral("\xEF\xBB\xBF");
        m_started = true;
    }
    Utf8Sink sink{m_buffer, m_utf8};
    // The size is checked between rows only, so no statement is split across pieces and a piece
    // may pass PieceSize by its last row.
    while (m_buffer.size() <= PieceSize) {
        if (!m_rows && !startTable())
            break;
        if (m_rows->next()) {
            m_buffer += m_head;
            for (int c = 0; c < m_columnCount; ++c) {
                if (c > 0)
                    sink.ascii(QLatin1StringView(", "));
                appendLiteral(sink, m_rows->value(c));
            }
            sink.ascii(QLatin1StringView(");\r\n"));
            m_anyRow = true;
            continue;
        }
        if (m_anyRow)
            m_buffer += "\r\n";
        // An empty m_rows is what makes the next pass of the loop, or the next call, start another
        // table.
        m_rows.reset();
        finishTable();
    }
    return m_buffer;
}

void StatementWriter::write(Database &db, QIODevice &out, const Progress &progress)
{
    Stream stream(db, progress);
    for (QByteArray piece = stream.next(); !piece.isEmpty(); piece = stream.next())
        writeOrThrow(out, piece);
}
