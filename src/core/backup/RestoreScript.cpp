/*
 * Turns the bytes of a statement file into checked rows. The first bytes choose the decoder, the
 * rest goes to the splitter, and next() pulls one statement at a time through decoding, parsing
 * and the look-up of its table and columns. Call append() for each piece, reading rows in between
 * if wanted, then finish(), then next() until it returns false. A refusal sets m_done, after which
 * append() and next() do nothing more.
 */
#include "core/backup/RestoreScript.h"

#include "core/LeftToRight.h"
#include "core/backup/InsertStatementParser.h"

#include <QRegularExpression>

#include <QSet>

namespace {
const QByteArray Utf8Mark = QByteArrayLiteral("\xEF\xBB\xBF");
} // namespace

// Only a reference to the catalog is kept, and rows point to its tables, so it must outlive this
// object.
RestoreScript::RestoreScript(const RestoreCatalog &catalog) : m_catalog(catalog) {}

RestoreScript::RestoreScript(const QByteArray &file, const RestoreCatalog &catalog) : RestoreScript(catalog)
{
    append(file);
    finish();
}

// With fewer than three bytes the mark can be neither found nor ruled out, so the decision waits.
// When `complete` is set it is forced: a file of two bytes is taken as Windows-1256.
void RestoreScript::readHead(bool complete)
{
    if (m_headRead || (!complete && m_head.size() < Utf8Mark.size()))
        return;
    m_headRead = true;
    m_utf8 = m_head.startsWith(Utf8Mark);
    m_decoder = m_utf8 ? QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless)
                       : QStringDecoder("windows-1256", QStringDecoder::Flag::Stateless);
    m_splitter.append(QByteArrayView(m_head).sliced(m_utf8 ? Utf8Mark.size() : 0));
    m_head.clear();
}

void RestoreScript::append(QByteArrayView piece)
{
    // A refused file is read no further: nothing of it needs to be held.
    if (m_done)
        return;
    if (m_headRead) {
        m_splitter.append(piece);
        return;
    }
    m_head.append(piece.data(), piece.size());
    readHead(false);
}

void RestoreScript::finish()
{
    readHead(true);
    m_splitter.finish();
}

bool RestoreScript::refuse(const QString &reason, const QByteArray &text)
{
    // Cutting the bytes first keeps a huge statement from being decoded just for a message. 120
    // bytes of two-byte UTF-8 letters give 60 characters, so the limit of 80 matters mainly for
    // single-byte text.
    QString shown = QString(m_decoder.decode(text.left(120))).trimmed();
    shown.replace(u'\r', u' ').replace(u'\n', u' ');
    if (shown.size() > 80)
        shown = shown.left(80) + QStringLiteral("…");
    // What is quoted from the file is SQL and reads left to right inside the Persian message; a
    // single word keeps its order anyway, a fragment with spaces or punctuation does not.
    static const QRegularExpression quoted(QStringLiteral("«([^»]*[^\\w»][^»]*)»"),
                                           QRegularExpression::UseUnicodePropertiesOption);
    QString why = reason;
    why.replace(quoted, QStringLiteral("«") + QChar(0x2066) + QStringLiteral("\\1") + QChar(0x2069) +
                            QStringLiteral("»"));
    // The reason goes in last because it may quote the file: a "%1" inside it would otherwise be
    // taken for a place marker.
    m_refusal = QStringLiteral("دستور شماره %1 پذیرفته نشد: %2").arg(m_count).arg(why);
    if (!shown.isEmpty())
        m_refusal += QStringLiteral("\n") + leftToRightIsolate(shown);
    m_done = true;
    return false;
}

// Returns false either way; only refusal() tells stray text from a blank tail. It can run again as
// pieces arrive.
bool RestoreScript::checkRestIsEmpty()
{
    StatementSplitter::Statement after;
    while (m_splitter.next(after)) {
        if (after.holdsSomething) {
            ++m_count;
            return refuse(QStringLiteral("دستوری پس از دستور خالی («;;»)"), after.text);
        }
    }
    return false;
}

bool RestoreScript::next(Row &row)
{
    if (m_done || !m_headRead)
        return false;
    if (m_emptyRead)
        return checkRestIsEmpty();
    // Windows-1256 depends on the codecs Qt has at run time, so a missing one shows here as a
    // refusal.
    if (!m_decoder.isValid())
        return refuse(QStringLiteral("نویسه گذاری Windows-1256 در دسترس نیست"), {});
    StatementSplitter::Statement statement;
    // No statement may simply mean that its ";" has not arrived yet; only atEnd() makes the end
    // final.
    if (!m_splitter.next(statement)) {
        // The end of a file without a blank tail.
        if (m_splitter.atEnd())
            m_done = true;
        return false;
    }
    if (!statement.holdsSomething) {
        m_emptyRead = true;
        return checkRestIsEmpty();
    }
    // Counted before decoding, so that a refusal below carries this statement's own number.
    ++m_count;
    const QString text = m_decoder.decode(statement.text);
    if (m_decoder.hasError())
        return refuse(QStringLiteral("متن UTF-8 نادرست"), statement.text);
    const InsertStatementParser::Result parsed = InsertStatementParser::parse(text, &m_lastHead);
    if (!parsed.ok())
        return refuse(parsed.refusal, statement.text);
    // A file holds its rows table after table with one column list each, so a statement that
    // names the table and the columns of the one before it needs no second look-up or check.
    if (parsed.statement.table != m_tableWritten || !m_table) {
        m_table = m_catalog.find(parsed.statement.table);
        m_tableWritten = parsed.statement.table;
        // The same column list must be checked afresh for a new table: "ID" may exist in one and
        // not in the other.
        m_columnsWritten.clear();
        m_columns.clear();
    }
    const RestoreCatalog::Table *table = m_table;
    if (!table)
        return refuse(QStringLiteral("جدول ناشناخته «%1»").arg(parsed.statement.table), statement.text);
    if (parsed.statement.columns.size() != parsed.statement.values.size())
        return refuse(QStringLiteral("شمار ستون‌ها و مقادیر برابر نیست"),
                      statement.text);
    if (parsed.statement.columns != m_columnsWritten) {
        QStringList columns;
        QSet<QString> seen;
        for (const QString &column : parsed.statement.columns) {
            // Lower-casing makes "ID" and "id" one column, so naming both is refused as a repeat.
            const QString key = column.toLower();
            const QString known = table->columnByKey.value(key);
            if (known.isEmpty())
                return refuse(QStringLiteral("ستون ناشناخته «%1» در جدول %2").arg(column, table->name),
                              statement.text);
            if (seen.contains(key))
                return refuse(QStringLiteral("ستون «%1» دو بار آمده است").arg(column), statement.text);
            seen.insert(key);
            columns << known;
        }
        m_columnsWritten = parsed.statement.columns;
        m_columns = columns;
    }
    // Filled only after every check has passed; a refused statement leaves the caller's row as it
    // was.
    row.table = table;
    row.columns = m_columns;
    row.values = parsed.statement.values;
    return true;
}
