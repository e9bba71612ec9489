/*
 * Splits separated text into a table of records in one pass over the characters, and guesses the
 * separator from a sample of lines. The two steps share no state: the separator is an argument of
 * the reader, so a caller may detect it first or name it. The reader keeps the open field, the
 * open record and two quote flags, and closes a record at a line break outside quotes. A record's
 * starting line is stored beside it, so both lists of the table stay the same length.
 */
#include "core/statements/CsvReader.h"

#include "core/statements/StatementRefused.h"

#include <QHash>

namespace CsvReader {

namespace {

constexpr int SampleLines = 30;

// Fields per line of the first lines, quotes not considered: enough to tell the separator.
QList<int> fieldCounts(const QString &text, QChar separator)
{
    // Blank lines add no count and so do not use up the sample of SampleLines.
    QList<int> counts;
    qsizetype from = 0;
    while (from < text.size() && counts.size() < SampleLines) {
        qsizetype end = text.indexOf(u'\n', from);
        if (end < 0)
            end = text.size();
        const QStringView line = QStringView(text).mid(from, end - from).trimmed();
        if (!line.isEmpty())
            counts << int(line.count(separator)) + 1;
        from = end + 1;
    }
    return counts;
}

} // namespace

// For ten lines like "1;2,5;3" the comma gives 2 fields on ten lines and the semicolon 3 fields on
// ten; the lines tie, so the semicolon wins by its fields. Text that no candidate splits keeps the
// comma.
QChar detectSeparator(const QString &text)
{
    QChar best = u',';
    int bestLines = 0;
    int bestFields = 0;
    for (const QChar separator : {QChar(u','), QChar(u';'), QChar(u'\t'), QChar(u'|')}) {
        QHash<int, int> linesByCount;
        for (const int count : fieldCounts(text, separator))
            if (count > 1)
                ++linesByCount[count];
        for (auto it = linesByCount.cbegin(); it != linesByCount.cend(); ++it) {
            if (it.value() > bestLines || (it.value() == bestLines && it.key() > bestFields)) {
                best = separator;
                bestLines = it.value();
                bestFields = it.key();
            }
        }
    }
    return best;
}

StatementTable read(const QString &text, QChar separator)
{
    StatementTable table;
    QStringList record;
    QString field;
    bool quoted = false;
    bool fieldWasQuoted = false;
    int line = 1;
    int recordLine = 1;
    qsizetype recordChars = 0;
    // Closes the last field and the record. The buffers are cleared even when the record is
    // dropped as empty, so nothing leaks into the next one. A quoted field keeps its outer spaces,
    // an unquoted one is trimmed.
    const auto endRecord = [&] {
        record << (fieldWasQuoted ? field : field.trimmed());
        field.clear();
        fieldWasQuoted = false;
        bool empty = true;
        for (const QString &cell : std::as_const(record))
            empty = empty && cell.isEmpty();
        if (!empty) {
            table.records << record;
            table.lines << recordLine;
        }
        record.clear();
        recordChars = 0;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Counted inside quotes too, so a quote that is not closed cannot gather the rest of a
        // large file into one field.
        if (++recordChars > MaxRecordChars)
            throw StatementRefused(
                QStringLiteral(
                    "سطر %1 فایل بیش از حد بلند است؛ این فایل صورت‌حساب بانک نیست.")
                    .arg(recordLine));
        if (quoted) {
            if (c == u'"') {
                // Two quotes inside a quoted field stand for one: "a""b" reads as a"b. The extra
                // step skips the second, which would otherwise end the field.
                if (i + 1 < text.size() && text.at(i + 1) == u'"') {
                    field += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                if (c == u'\n')
                    ++line;
                field += c;
            }
            continue;
        }
        // A quote opens a quoted field just where spaces at most stand before it; in 5" pipe it
        // stays an ordinary character.
        if (c == u'"' && field.trimmed().isEmpty()) {
            field.clear();
            quoted = true;
            fieldWasQuoted = true;
        } else if (c == separator) {
            record << (fieldWasQuoted ? field : field.trimmed());
            field.clear();
            fieldWasQuoted = false;
        } else if (c == u'\n') {
            endRecord();
            recordLine = ++line;
        } else if (c != u'\r') {
            // A carriage return outside quotes is dropped, so "\r\n" ends a record just as "\n"
            // does.
            field += c;
        }
    }
    // The last record may have no line break after it. After a final line break all three
    // conditions are false and nothing is added.
    if (!field.isEmpty() || !record.isEmpty() || fieldWasQuoted)
        endRecord();
    return table;
}

} // namespace CsvReader
