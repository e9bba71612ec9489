/*
 * Writes the table as tab-separated text, cleaning each field first because a tab or line break
 * inside one would shift the cells after it.
 */
#include "core/charts/ChartTable.h"

namespace {

QString tsvLine(const QStringList &fields)
{
    QStringList cleaned;
    for (QString field : fields) {
        for (const QChar separator : {u'\t', u'\n', u'\r'})
            field.replace(separator, u' ');
        cleaned.append(field);
    }
    return cleaned.join(u'\t') + u'\n';
}

} // namespace

QString ChartTable::toTsv(bool withHeads) const
{
    QString text;
    if (withHeads)
        text += tsvLine(heads);
    for (const QStringList &row : rows)
        text += tsvLine(row);
    return text;
}
