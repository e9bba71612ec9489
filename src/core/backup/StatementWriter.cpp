#include "core/backup/StatementWriter.h"

#include "db/Database.h"
#include "db/DbError.h"

#include <QIODevice>
#include <QLocale>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cmath>

namespace {

// Whole numbers up to 2^53 are exact in a double; beyond that (or with a fraction) the shortest
// text that reads back as the same double.
QString numberLiteral(double value)
{
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("9e999") : QStringLiteral("-9e999");
    if (value == std::trunc(value) && std::fabs(value) < 9007199254740992.0)
        return QString::number(static_cast<qint64>(value));
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

void writeOrThrow(QIODevice &out, const QByteArray &bytes)
{
    if (out.write(bytes) != bytes.size())
        throw DbError(out.errorString(), QStringLiteral("write backup statements"));
}

} // namespace

QStringList StatementWriter::backedUpTables(Database &db)
{
    QStringList tables = db.tableNames();
    tables.removeIf([](const QString &table) { return table.compare(HafezTable, Qt::CaseInsensitive) == 0; });
    return tables;
}

QString StatementWriter::literal(const QVariant &value)
{
    if (value.isNull())
        return QStringLiteral("NULL");
    switch (value.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::ULongLong:
    case QMetaType::UInt:
        return value.toString();
    case QMetaType::Double:
        return numberLiteral(value.toDouble());
    case QMetaType::QByteArray:
        return QStringLiteral("X'") + QString::fromLatin1(value.toByteArray().toHex()) + u'\'';
    default:
        break;
    }
    QString text = value.toString();
    text.replace(u'\'', QStringLiteral("''"));
    return u'\'' + text + u'\'';
}

void StatementWriter::write(Database &db, QIODevice &out, const Progress &progress)
{
    const QStringList tables = db.tableNames();
    writeOrThrow(out, QByteArrayLiteral("\xEF\xBB\xBF"));
    QByteArray buffer;
    const auto flush = [&] {
        writeOrThrow(out, buffer);
        buffer.clear();
    };
    for (int t = 0; t < tables.size(); ++t) {
        const QString &table = tables.at(t);
        if (table.compare(HafezTable, Qt::CaseInsensitive) != 0) {
            QSqlQuery rows = db.exec(QStringLiteral("SELECT * FROM \"%1\"").arg(table));
            const QSqlRecord record = rows.record();
            QStringList columns;
            for (int c = 0; c < record.count(); ++c)
                columns << record.fieldName(c);
            const QString head = QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") +
                                 columns.join(QStringLiteral(", ")) + QStringLiteral(") values (");
            bool any = false;
            while (rows.next()) {
                QString line = head;
                for (int c = 0; c < columns.size(); ++c) {
                    if (c > 0)
                        line += QStringLiteral(", ");
                    line += literal(rows.value(c));
                }
                line += QStringLiteral(");\r\n");
                buffer += line.toUtf8();
                any = true;
                if (buffer.size() > (1 << 20))
                    flush();
            }
            if (any)
                buffer += "\r\n";
        }
        flush();
        if (progress)
            progress(t + 1, tables.size());
    }
}
