#include "export/ExcelExport.h"

#include "core/SystemErrorText.h"
#include "core/WholeFileWriter.h"
#include "export/ExcelExportError.h"
#include "export/ExcelSheetWriter.h"
#include "export/ExportDataSet.h"
#include "export/XlsxCells.h"

#include <xlsxwriter.h>

#include <cerrno>
#include <cstring>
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

// Closing writes the file; the library frees the workbook whatever the outcome. A file that
// could not be written leaves the system's reason in errno, which says more than the library's
// "zip error" (a full disk, a folder the user may not write to).
void closeWorkbook(WorkbookPtr workbook)
{
    errno = 0;
    const lxw_error error = workbook_close(workbook.release());
    const int cause = errno;
    if (error != LXW_NO_ERROR && cause != 0)
        throw ExcelExportError(SystemErrorText::persian(QString::fromLocal8Bit(std::strerror(cause))));
    checkXlsx(error);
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
    checkDataSet();

    // The library writes the file by its name: it writes the temporary file beside the target,
    // which replaces the target only once the library reports the workbook complete.
    WholeFileWriter file(filePath);
    if (!file.begin())
        throw ExcelExportError(file.failure());
    WorkbookPtr workbook = createWorkbook(file.temporaryPath());
    lxw_worksheet *sheet =
        addSheet(workbook.get(), worksheetName.isEmpty() ? dataset->name() : worksheetName);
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
    if (!file.commit())
        throw ExcelExportError(file.failure());
}
