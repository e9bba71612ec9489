/*
 * Runs one export from start to finish: it checks the data set, creates a workbook with a single
 * sheet, lets an ExcelSheetWriter fill the sheet area by area, and closes the workbook. Until the
 * close a unique_ptr owns the workbook, so an exception on the way frees it without closing it.
 * The two results of a run are reset at the start and set once the data rows are written.
 */
#include "export/ExcelExport.h"

#include "export/ExcelExportError.h"
#include "export/ExcelSheetWriter.h"
#include "export/ExportDataSet.h"
#include "export/XlsxCells.h"

#include <xlsxwriter.h>

#include <memory>

namespace {

struct WorkbookDeleter
{
    void operator()(lxw_workbook *workbook) const { lxw_workbook_free(workbook); }
};
using WorkbookPtr = std::unique_ptr<lxw_workbook, WorkbookDeleter>;

WorkbookPtr createWorkbook(const QString &filePath)
{
    WorkbookPtr workbook(workbook_new(filePath.toUtf8().constData()));
    if (!workbook)
        throw ExcelExportError(QStringLiteral("Cannot create the workbook %1").arg(filePath));
    return workbook;
}

// The one sheet, right to left; an empty name leaves the spreadsheet's own default.
lxw_worksheet *addSheet(lxw_workbook *workbook, const QString &sheetName)
{
    // Holds the UTF-8 bytes for both library calls below, which get only a pointer into them.
    const QByteArray name = sheetName.toUtf8();
    if (!sheetName.isEmpty())
        checkXlsx(workbook_validate_sheet_name(workbook, name.constData()));
    lxw_worksheet *sheet = workbook_add_worksheet(workbook, sheetName.isEmpty() ? nullptr : name.constData());
    if (!sheet)
        throw ExcelExportError(QStringLiteral("Cannot add the worksheet %1").arg(sheetName));
    worksheet_right_to_left(sheet);
    return sheet;
}

// Closing writes the file; the library frees the workbook whatever the outcome.
void closeWorkbook(WorkbookPtr workbook)
{
    // release() gives up ownership first; otherwise the deleter would free the workbook a second
    // time.
    checkXlsx(workbook_close(workbook.release()));
}

} // namespace

void ExcelExport::setFontName(const QString &name)
{
    for (ExcelFont *font : {&fontHeader, &fontTitles, &fontData, &fontSummary, &fontGroup})
        font->name = name;
}

void ExcelExport::checkDataSet() const
{
    if (!dataset)
        throw ExcelExportError(QStringLiteral("No dataset connected"));
    if (!dataset->isActive())
        throw ExcelExportError(QStringLiteral("Dataset not active"));
}

void ExcelExport::execute(const QString &filePath)
{
    m_exportedRows = 0;
    m_lastDataRow = beginRowData - 1;
    // Has to precede the sheet name and the writer, since both read through the dataset pointer
    // and the writer's constructor already goes through the rows.
    checkDataSet();

    WorkbookPtr workbook = createWorkbook(filePath);
    lxw_worksheet *sheet = addSheet(workbook.get(), worksheetName.isEmpty() ? dataset->name() : worksheetName);
    ExcelSheetWriter writer(*this, workbook.get(), sheet);
    writer.writeHeader();
    if (showTitles)
        writer.writeTitles();
    writer.writeData();
    m_exportedRows = dataset->rowCount();
    m_lastDataRow = writer.lastDataRow();
    writer.writeSummary();
    writer.writeGroupRows();
    writer.setColumnWidths();
    closeWorkbook(std::move(workbook));
}
