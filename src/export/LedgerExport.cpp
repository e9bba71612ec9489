/*
 * Sets up an ExcelExport for the ledger and runs it over the rows through a LedgerExportDataSet.
 * The search export starts from the same ConfigureLedgerExport, so a change to its fonts, fills or
 * row positions reaches that workbook too.
 */
#include "export/LedgerExport.h"

#include "export/ExcelExport.h"
#include "export/LedgerExportDataSet.h"

// The titles pair by position with the eight visible fields of LedgerExportDataSet; a field shown
// or hidden there needs its title added or removed here.
QStringList LedgerExportTitles()
{
    return {QStringLiteral("تاریخ"),
            QStringLiteral("پرداخت‌کننده"),
            QStringLiteral("دریافت‌کننده"),
            QStringLiteral("عنوان"),
            QStringLiteral("گروه"),
            QStringLiteral("پرداختی"),
            QStringLiteral("دریافتی"),
            QStringLiteral("مانده")};
}

void ConfigureLedgerExport(ExcelExport &exporter)
{
    exporter.worksheetName = LedgerWorksheetName;
    exporter.fieldsTitle = LedgerExportTitles();
    exporter.beginRowTitles = LedgerTitlesRow;
    exporter.beginRowData = LedgerFirstDataRow;
    exporter.styleColumnWidth = StyleColumnWidth::cwAutoFit;
    exporter.summarySelection = SummarySelection::ssNone;

    exporter.setFontName(LedgerExportFontName);
    exporter.fontHeader.size = LedgerHeadingFontSize;
    exporter.fontHeader.bold = true;
    exporter.fontTitles.size = LedgerHeadingFontSize;
    exporter.fontTitles.bold = true;
    exporter.fontData.size = LedgerDataFontSize;

    exporter.borderHeader.backColor = LedgerExportTitleFill;
    exporter.borderTitles.backColor = LedgerExportTitleFill;
    // The header is left out of the loop: it gets the fill above but keeps its default line style.
    for (CellBorder *border : {&exporter.borderTitles, &exporter.borderData}) {
        border->lineStyle = BorderLineStyle::blContinuous;
        border->weight = BorderWeight::bwThin;
    }
}

void ExportLedgerWorkbook(const QList<LedgerRow> &rows, const QString &filePath, int decimals)
{
    LedgerExportDataSet dataSet(rows, decimals);
    ExcelExport exporter;
    ConfigureLedgerExport(exporter);
    // The exporter is given only a pointer, so the data set must live until execute() returns.
    exporter.dataset = &dataSet;
    exporter.execute(filePath);
}
