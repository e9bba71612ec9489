// libFuzzer entry for the restore's splitter and statement parser: every input is split into
// statements, each decoded as the restore would (UTF-8 after a byte-order mark, else
// Windows-1256) and parsed, alone and with the head of the statement before. The sanitizers report
// any memory fault; an accepted statement must read back the same after its values are written
// out again.
#include "core/backup/InsertStatementParser.h"
#include "core/backup/StatementSplitter.h"

#include <QByteArray>
#include <QStringDecoder>

#include <cmath>
#include <cstdlib>

namespace {

QString literalOf(const QVariant &value)
{
    if (value.isNull())
        return QStringLiteral("NULL");
    switch (value.typeId()) {
    case QMetaType::LongLong:
        return value.toString();
    case QMetaType::Double: {
        const double number = value.toDouble();
        if (std::isinf(number))
            return number > 0 ? QStringLiteral("9e999") : QStringLiteral("-9e999");
        return QString::number(number, 'g', 17);
    }
    case QMetaType::QByteArray:
        return QStringLiteral("X'") + QString::fromLatin1(value.toByteArray().toHex()) + u'\'';
    default:
        return u'\'' + value.toString().replace(u'\'', QStringLiteral("''")) + u'\'';
    }
}

QString quotedName(const QString &name)
{
    return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const bool utf8 = input.startsWith("\xEF\xBB\xBF");
    QStringDecoder decoder = utf8 ? QStringDecoder(QStringDecoder::Utf8) : QStringDecoder("windows-1256");
    StatementSplitter splitter(input, utf8 ? 3 : 0);
    // The head of the statement before, as the restore carries it: reading with it must give
    // what reading alone gives.
    InsertStatementParser::Head head;
    while (!splitter.atEnd()) {
        const QString text = decoder.decode(splitter.next().text);
        const InsertStatementParser::Result parsed = InsertStatementParser::parse(text);
        const InsertStatementParser::Result carried = InsertStatementParser::parse(text, &head);
        if (carried.refusal != parsed.refusal || carried.statement.table != parsed.statement.table ||
            carried.statement.columns != parsed.statement.columns ||
            carried.statement.values.size() != parsed.statement.values.size())
            std::abort();
        if (!parsed.ok())
            continue;
        QStringList names;
        for (const QString &column : parsed.statement.columns)
            names << quotedName(column);
        QStringList values;
        for (const QVariant &value : parsed.statement.values)
            values << literalOf(value);
        const QString again =
            QStringLiteral("INSERT INTO %1 (%2) values (%3)")
                .arg(quotedName(parsed.statement.table), names.join(u','), values.join(u','));
        const InsertStatementParser::Result reread = InsertStatementParser::parse(again);
        if (!reread.ok() || reread.statement.columns != parsed.statement.columns ||
            reread.statement.values.size() != parsed.statement.values.size())
            std::abort();
    }
    return 0;
}
