#include "export/ExcelExport.h"

#include "core/AmountFormat.h"
#include "export/ExcelColumnLetters.h"
#include "export/ExcelExportError.h"
#include "export/ExportDataSet.h"
#include "export/ExportGroupLayout.h"
#include "export/XlsxFormats.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QTime>

#include <xlsxwriter.h>

#include <cmath>
#include <memory>

namespace {

// Spreadsheet widths are counted in characters of an 11-point font; wider text is capped so
// that one long description does not push the other columns off the screen.
constexpr double ReferenceFontSize = 11;
constexpr double WidthPadding = 2;
constexpr double MaxFittedWidth = 80;
// Outline levels a sheet can show.
constexpr int MaxOutlineLevel = 7;

struct ExportedField
{
    int index = 0; // in the data set
    ExportField field;
    QString numberFormat;
};

struct WorkbookDeleter
{
    void operator()(lxw_workbook *workbook) const { lxw_workbook_free(workbook); }
};
using WorkbookPtr = std::unique_ptr<lxw_workbook, WorkbookDeleter>;

void check(lxw_error error)
{
    if (error != LXW_NO_ERROR)
        throw ExcelExportError(QString::fromUtf8(lxw_strerror(error)));
}

// Sheet rows and columns count from 1; the library counts from 0.
lxw_row_t sheetRow(int row)
{
    return lxw_row_t(row - 1);
}

lxw_col_t sheetColumn(int column)
{
    return lxw_col_t(column - 1);
}

// Text fields keep their text (codes with leading zeros stay codes); numeric fields take their
// display format, which a workbook stores with "," for thousands and "." for decimals whatever
// the reader's locale; dates and times get a Solar-Hijri-style ordering of their parts.
QString numberFormatOf(const ExportField &field)
{
    if (isTextField(field.type))
        return QStringLiteral("@");
    if (isNumericField(field.type))
        return field.displayFormat;
    switch (field.type) {
    case ExportFieldType::Date:
        return QStringLiteral("yyyy/mm/dd");
    case ExportFieldType::Time:
        return QStringLiteral("hh:mm:ss");
    case ExportFieldType::DateTime:
        return QStringLiteral("yyyy/mm/dd hh:mm:ss");
    default:
        return QString();
    }
}

lxw_datetime toDateTime(const QDate &date, const QTime &time)
{
    lxw_datetime value{};
    if (date.isValid()) {
        value.year = date.year();
        value.month = date.month();
        value.day = date.day();
    }
    if (time.isValid()) {
        value.hour = time.hour();
        value.min = time.minute();
        value.sec = time.second() + time.msec() / 1000.0;
    }
    return value;
}

// Writes one value as the spreadsheet's matching kind of cell: a text field always as text, a
// number as a number, a date as a date; a null or empty value leaves a formatted blank cell.
void writeValue(lxw_worksheet *sheet, int row, int column, const QVariant &value, ExportFieldType type,
                lxw_format *format)
{
    const lxw_row_t r = sheetRow(row);
    const lxw_col_t c = sheetColumn(column);
    if (value.isNull() || !value.isValid()) {
        check(worksheet_write_blank(sheet, r, c, format));
        return;
    }
    if (isTextField(type)) {
        const QString text = value.toString();
        if (text.isEmpty())
            check(worksheet_write_blank(sheet, r, c, format));
        else
            check(worksheet_write_string(sheet, r, c, text.toUtf8().constData(), format));
        return;
    }
    switch (value.typeId()) {
    case QMetaType::Bool:
        check(worksheet_write_boolean(sheet, r, c, value.toBool(), format));
        return;
    case QMetaType::QDate: {
        lxw_datetime date = toDateTime(value.toDate(), QTime());
        check(worksheet_write_datetime(sheet, r, c, &date, format));
        return;
    }
    case QMetaType::QTime: {
        lxw_datetime time = toDateTime(QDate(), value.toTime());
        check(worksheet_write_datetime(sheet, r, c, &time, format));
        return;
    }
    case QMetaType::QDateTime: {
        const QDateTime moment = value.toDateTime();
        lxw_datetime dateTime = toDateTime(moment.date(), moment.time());
        check(worksheet_write_datetime(sheet, r, c, &dateTime, format));
        return;
    }
    case QMetaType::QString: {
        const QString text = value.toString();
        if (text.isEmpty())
            check(worksheet_write_blank(sheet, r, c, format));
        else
            check(worksheet_write_string(sheet, r, c, text.toUtf8().constData(), format));
        return;
    }
    default:
        break;
    }
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (ok)
        check(worksheet_write_number(sheet, r, c, number, format));
    else
        check(worksheet_write_string(sheet, r, c, value.toString().toUtf8().constData(), format));
}

// The text a reader sees in a cell, for fitting the column to it.
QString shownText(const QVariant &value, const ExportedField &exported)
{
    if (value.isNull())
        return QString();
    if (isNumericField(exported.field.type) && exported.numberFormat.contains(u','))
        return FormatAmount(value.toDouble());
    return value.toString();
}

double fittedWidth(qsizetype characters, double fontSize)
{
    return characters * fontSize / ReferenceFontSize + WidthPadding;
}

const char *summaryFunction(SummaryCalculation calculation)
{
    switch (calculation) {
    case SummaryCalculation::scMIN:
        return "MIN";
    case SummaryCalculation::scMAX:
        return "MAX";
    case SummaryCalculation::scSUM:
        break;
    }
    return "SUM";
}

} // namespace

void ExcelExport::setFontName(const QString &name)
{
    for (ExcelFont *font : {&fontHeader, &fontTitles, &fontData, &fontSummary, &fontGroup})
        font->name = name;
}

void ExcelExport::execute(const QString &filePath)
{
    m_exportedRows = 0;
    m_lastDataRow = beginRowData - 1;
    if (!dataset)
        throw ExcelExportError(QStringLiteral("No dataset connected"));
    if (!dataset->isActive())
        throw ExcelExportError(QStringLiteral("Dataset not active"));

    const QString sheetName = worksheetName.isEmpty() ? dataset->name() : worksheetName;
    WorkbookPtr workbook(workbook_new(filePath.toUtf8().constData()));
    if (!workbook)
        throw ExcelExportError(QStringLiteral("Cannot create the workbook %1").arg(filePath));
    const QByteArray sheetNameUtf8 = sheetName.toUtf8();
    if (!sheetName.isEmpty())
        check(workbook_validate_sheet_name(workbook.get(), sheetNameUtf8.constData()));
    lxw_worksheet *sheet =
        workbook_add_worksheet(workbook.get(), sheetName.isEmpty() ? nullptr : sheetNameUtf8.constData());
    if (!sheet)
        throw ExcelExportError(QStringLiteral("Cannot add the worksheet %1").arg(sheetName));
    worksheet_right_to_left(sheet);
    XlsxFormats formats(workbook.get());
    // Widths to fit, by sheet column, for cwAutoFit.
    QHash<int, double> fitted;
    const auto fit = [&](int column, qsizetype characters, double fontSize) {
        if (characters > 0)
            fitted[column] = qMax(fitted.value(column), fittedWidth(characters, fontSize));
    };

    // Header lines, one per row, in one column.
    for (qsizetype i = 0; i < headerText.size(); ++i) {
        const int row = beginRowHeader + int(i);
        lxw_format *format = formats.format(fontHeader, borderHeader);
        writeValue(sheet, row, beginColumnHeader, headerText.at(i), ExportFieldType::String, format);
        fit(beginColumnHeader, headerText.at(i).size(), fontHeader.size);
    }

    // The exported fields and their titles.
    const QList<ExportField> fields = dataset->fields();
    QList<ExportedField> exported;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const ExportField &field = fields.at(i);
        if (isExportableField(field.type) && (!visibleFieldsOnly || field.visible))
            exported.append({int(i), field, numberFormatOf(field)});
    }
    const int lastColumn = beginColumnData + int(exported.size()) - 1;
    if (showTitles) {
        lxw_format *titleFormat = formats.format(fontTitles, borderTitles);
        for (qsizetype k = 0; k < exported.size(); ++k) {
            const ExportField &field = exported.at(k).field;
            QString title = k < fieldsTitle.size() ? fieldsTitle.at(k) : field.displayLabel;
            if (title.isEmpty())
                title = field.name;
            const int column = beginColumnData + int(k);
            writeValue(sheet, beginRowTitles, column, title, ExportFieldType::String, titleFormat);
            fit(column, title.size(), fontTitles.size);

            double width = -1;
            switch (styleColumnWidth) {
            case StyleColumnWidth::cwFieldDisplayWidth:
                width = std::round(field.displayWidth * fontData.size / 10);
                break;
            case StyleColumnWidth::cwFieldDataSize: {
                const int size = field.type == ExportFieldType::DateTime ? 16 : field.dataSize;
                width = std::round(size * fontData.size / 10);
                break;
            }
            case StyleColumnWidth::cwEnhAutoFit: {
                const double data = field.displayWidth * fontData.size / 10;
                const double titleWidth = (title.size() + 1) * fontTitles.size / 10;
                width = data >= titleWidth ? std::round(data) : std::round(titleWidth) + 1;
                break;
            }
            default:
                break;
            }
            if (width >= 0)
                check(worksheet_set_column(sheet, sheetColumn(column), sheetColumn(column), width, nullptr));
        }
    }

    // Where the data rows go: in order from beginRowData, or between group rows.
    const int rowCount = dataset->rowCount();
    // A blank or unknown name starts no level.
    QList<int> groupFieldIndexes;
    for (const QString &name : groupFields) {
        if (name.trimmed().isEmpty())
            continue;
        for (qsizetype i = 0; i < fields.size(); ++i) {
            if (fields.at(i).name.compare(name, Qt::CaseInsensitive) == 0) {
                groupFieldIndexes.append(int(i));
                break;
            }
        }
    }
    QList<QStringList> groupValues;
    if (!groupFieldIndexes.isEmpty()) {
        groupValues.reserve(rowCount);
        for (int row = 0; row < rowCount; ++row) {
            QStringList values;
            for (const int index : groupFieldIndexes)
                values.append(dataset->value(row, index).toString());
            groupValues.append(values);
        }
    } else {
        groupValues.resize(rowCount);
    }
    const ExportGroupLayout layout =
        LayoutExportGroups(groupValues, int(groupFieldIndexes.size()), beginRowData);
    // A group's value stands in the column of the field's place in the data set.
    const auto groupColumn = [&](int level) { return beginColumnData + groupFieldIndexes.at(level); };

    // The data.
    QList<lxw_format *> dataFormats;
    for (const ExportedField &field : exported)
        dataFormats.append(formats.format(fontData, borderData, field.numberFormat));
    QList<int> clearedColumns;
    if (groupOptions.clearContents) {
        for (qsizetype level = 0; level < groupFieldIndexes.size(); ++level)
            clearedColumns.append(groupColumn(int(level)));
    }
    for (int row = 0; row < rowCount; ++row) {
        const int sheetRowNumber = layout.dataRows.at(row);
        for (qsizetype k = 0; k < exported.size(); ++k) {
            const ExportedField &field = exported.at(k);
            const int column = beginColumnData + int(k);
            const QVariant value =
                clearedColumns.contains(column) ? QVariant() : dataset->value(row, field.index);
            writeValue(sheet, sheetRowNumber, column, value, field.field.type, dataFormats.at(k));
            if (styleColumnWidth == StyleColumnWidth::cwAutoFit)
                fit(column, shownText(value, field).size(), fontData.size);
        }
    }
    m_exportedRows = rowCount;
    m_lastDataRow = layout.lastRow;

    // The summary row under the data.
    if (summarySelection != SummarySelection::ssNone && rowCount > 0 && !exported.isEmpty()) {
        const int summaryRow = layout.lastRow + 1;
        lxw_format *format = formats.format(fontSummary, borderSummary);
        QStringList given;
        for (const QString &name : summaryFields)
            given.append(name.toUpper());
        for (qsizetype k = 0; k < exported.size(); ++k) {
            const ExportField &field = exported.at(k).field;
            const bool qualifies = summarySelection == SummarySelection::ssValues
                                       ? isSummableField(field.type)
                                       : given.contains(field.name.toUpper());
            const int column = beginColumnData + int(k);
            if (!qualifies) {
                check(worksheet_write_blank(sheet, sheetRow(summaryRow), sheetColumn(column), format));
                continue;
            }
            const QString letters = ExcelColumnLetters(column);
            const QString formula = QStringLiteral("=%1(%2%3:%2%4)")
                                        .arg(QLatin1String(summaryFunction(summaryCalculation)), letters)
                                        .arg(beginRowData)
                                        .arg(layout.lastRow);
            check(worksheet_write_formula(sheet, sheetRow(summaryRow), sheetColumn(column),
                                          formula.toUtf8().constData(), format));
        }
    }

    // Group rows, each level's font smaller than the one around it, folded in the outline with
    // the group row above its rows.
    if (!layout.groups.isEmpty()) {
        worksheet_outline_settings(sheet, LXW_TRUE, LXW_FALSE, LXW_TRUE, LXW_FALSE);
        const int lastGroupColumn = qMax(beginColumnData, int(fields.size()));
        for (const ExportGroup &group : layout.groups) {
            ExcelFont font = fontGroup;
            font.size = qMax(1.0, fontGroup.size - group.level * groupOptions.intervalFontSize);
            lxw_format *format = formats.format(font, borderGroup);
            const int column = groupColumn(group.level);
            if (groupOptions.borderRange == BorderRange::bsRow) {
                for (int other = column + 1; other <= lastGroupColumn; ++other)
                    check(worksheet_write_blank(sheet, sheetRow(group.startRow), sheetColumn(other), format));
            }
            writeValue(sheet, group.startRow, column, group.value, ExportFieldType::String, format);
        }
        const QList<int> levels = ExportOutlineLevels(layout, beginRowData);
        for (qsizetype i = 0; i < levels.size(); ++i) {
            if (levels.at(i) == 0)
                continue;
            lxw_row_col_options options{};
            options.level = uint8_t(qMin(levels.at(i), MaxOutlineLevel));
            check(worksheet_set_row_opt(sheet, sheetRow(beginRowData + int(i)), LXW_DEF_ROW_HEIGHT, nullptr,
                                        &options));
        }
    }

    // Column widths that are set over all exported columns.
    if (styleColumnWidth == StyleColumnWidth::cwOwnerWidth && lastColumn >= 1) {
        check(worksheet_set_column(sheet, 0, sheetColumn(lastColumn), columnWidth, nullptr));
    } else if (styleColumnWidth == StyleColumnWidth::cwAutoFit) {
        for (auto it = fitted.cbegin(); it != fitted.cend(); ++it) {
            const double width = qMin(it.value(), MaxFittedWidth);
            check(worksheet_set_column(sheet, sheetColumn(it.key()), sheetColumn(it.key()), width, nullptr));
        }
    }

    // Closing writes the file; the library frees the workbook whatever the outcome.
    const lxw_error closed = workbook_close(workbook.release());
    check(closed);
}
