/*
 * Turns ledger rows into one delimited text, built whole in memory and then written in a single
 * call. ExportLedgerCsv sends the titles and each row through CsvLine, which has csvField quote
 * the fields one by one before joining them.
 */
#include "export/LedgerCsvExport.h"

#include "core/Settings.h"
#include "core/WholeFileWriter.h"
#include "db/DataHelpers.h"
#include "export/ExcelExportError.h"
#include "export/LedgerExport.h"

#include <QStringList>

namespace {

QString csvField(const QString &text, const QString &delimiter)
{
    if (!text.contains(delimiter) && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    QString quoted = text;
    // The inner quotes are doubled before the outer pair is added, or that pair would be doubled
    // as well: a "b" c becomes "a ""b"" c".
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

} // namespace

QString CsvLine(const QStringList &fields, const QString &delimiter)
{
    QStringList quoted;
    quoted.reserve(fields.size());
    for (const QString &field : fields)
        quoted.append(csvField(field, delimiter));
    return quoted.join(delimiter) + QStringLiteral("\r\n");
}

namespace {

QString amountText(double amount)
{
    return sqlValueText(QVariant(amount));
}

} // namespace

void ExportLedgerCsv(const QList<LedgerRow> &rows, const QString &filePath, const QString &delimiter)
{
    // An empty delimiter would run the fields together, so the comma takes its place.
    const QString separator = delimiter.isEmpty() ? QStringLiteral(",") : delimiter;
    QString text = CsvLine(LedgerExportTitles(), separator);
    for (const LedgerRow &row : rows) {
        // The values must keep the order of LedgerExportTitles, since nothing compares the two
        // lists.
        text += CsvLine({row.transDate, row.payerName, row.receiverName, row.transTitle, row.grpTitle,
                         amountText(row.dbAmount), amountText(row.crAmount), amountText(row.runningBalance)},
                        separator);
    }
    WholeFileWriter file(filePath);
    if (file.begin())
        file.write(QByteArray("\xEF\xBB\xBF") + text.toUtf8());
    // commit() is called whether or not begin() succeeded, and its result alone decides whether
    // the export throws.
    if (!file.commit())
        throw ExcelExportError(file.failure());
}

QString LedgerCsvDelimiter()
{
    const QString stored = Settings::stored(Settings::Key::CsvDelimiter);
    return stored.isEmpty() ? QStringLiteral(",") : stored;
}
