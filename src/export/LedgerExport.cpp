#include "export/LedgerExport.h"

#include "export/LedgerExportDataSet.h"
#include "export/TMyExcelExport.h"

QStringList LedgerExportTitles()
{
    return {QStringLiteral("تاریخ"),   QStringLiteral("پرداخت کننده"), QStringLiteral("دریافت کننده"),
            QStringLiteral("عنوان"),   QStringLiteral("گروه"),         QStringLiteral("پرداختی"),
            QStringLiteral("دریافتی"), QStringLiteral("مانده")};
}

void ConfigureLedgerExport(TMyExcelExport &exporter)
{
    exporter.WorksheetName = LedgerWorksheetName;
    exporter.FieldsTitle = LedgerExportTitles();
    exporter.BeginRowTitles = 2;
    exporter.BeginRowData = 3;
    exporter.StyleColumnWidth = TStyleColumnWidth::cwAutoFit;
    exporter.SummarySelection = TSummarySelection::ssNone;

    exporter.setFontName(LedgerExportFontName);
    exporter.FontHeader.Size = 12;
    exporter.FontHeader.Bold = true;
    exporter.FontTitles.Size = 12;
    exporter.FontTitles.Bold = true;
    exporter.FontData.Size = 11;

    exporter.BorderHeader.BackColor = LedgerExportTitleFill;
    exporter.BorderTitles.BackColor = LedgerExportTitleFill;
    for (TCellBorder *border : {&exporter.BorderTitles, &exporter.BorderData}) {
        border->LineStyle = TBorderLineStyle::blContinuous;
        border->Weight = TBorderWeight::bwThin;
    }
}

void ExportLedgerWorkbook(const QList<LedgerRow> &rows, const QString &filePath)
{
    LedgerExportDataSet dataSet(rows);
    TMyExcelExport exporter;
    ConfigureLedgerExport(exporter);
    exporter.Dataset = &dataSet;
    exporter.Execute(filePath);
}
