/*
 * Fills one worksheet from an ExcelExport's settings and its data set. Construction works out the
 * exported fields, the group fields and the sheet row of every data and group row; the write
 * methods then only place cells by that plan. Header, title and data texts feed m_fitted on the
 * way, so setColumnWidths has to come after them. Settings count rows and columns from 1, and
 * xlsxRow and xlsxColumn convert them where the library is called directly.
 */
#include "export/ExcelSheetWriter.h"

#include "core/AmountFormat.h"
#include "export/ExcelColumnLetters.h"
#include "export/ExcelExport.h"
#include "export/ExportDataSet.h"
#include "export/XlsxCells.h"

namespace {

// Outline levels a sheet can show.
constexpr int MaxOutlineLevel = 7;
// An inner level's font shrinks with each level, but never below this size.
constexpr double MinGroupFontSize = 1;

// The text a reader sees in a cell, for fitting the column to it.
QString shownText(const QVariant &value, const ExportField &field, const QString &numberFormat)
{
    // The empty text has length 0, which FittedWidths::fit ignores, so blank cells never widen a
    // column.
    if (value.isNull())
        return QString();
    if (isNumericField(field.type) && numberFormat.contains(u',')) {
        // As wide as the whole part grouped and the decimals the format adds.
        const qsizetype point = numberFormat.indexOf(u'.');
        // With the format "#,##0.00" the tail from the point is ".00", so three characters are
        // added to the whole part; a format without a point adds none.
        const QString whole = formatAmount(value.toDouble());
        return point < 0 ? whole : whole + numberFormat.mid(point);
    }
    return value.toString();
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

void setColumnWidth(lxw_worksheet *sheet, int firstColumn, int lastColumn, double width)
{
    checkXlsx(worksheet_set_column(sheet, xlsxColumn(firstColumn), xlsxColumn(lastColumn), width, nullptr));
}

} // namespace

// Members are initialised in the order the class declares them, not the order written here.
// exportedFields and groupFieldIndexes read m_settings and m_fields, and layOutGroups reads
// m_groupFieldIndexes, so the declarations must keep those dependencies first.
ExcelSheetWriter::ExcelSheetWriter(const ExcelExport &settings, lxw_workbook *workbook, lxw_worksheet *sheet)
    : m_settings(settings), m_sheet(sheet), m_formats(workbook), m_fields(settings.dataset->fields()),
      m_exported(exportedFields()), m_groupFieldIndexes(groupFieldIndexes()), m_layout(layOutGroups())
{
}

QList<ExcelSheetWriter::ExportedField> ExcelSheetWriter::exportedFields() const
{
    QList<ExportedField> exported;
    for (qsizetype i = 0; i < m_fields.size(); ++i) {
        // The data set index is stored because it parts from the position in the list once a field
        // is skipped: of fields 0, 1 and 2 with 1 hidden, positions 0 and 1 carry indexes 0 and 2.
        // Values are read by index, while sheet columns follow the position.
        const ExportField &field = m_fields.at(i);
        if (isExportableField(field.type) && (!m_settings.visibleFieldsOnly || field.visible))
            exported.append({int(i), field, xlsxNumberFormat(field)});
    }
    return exported;
}

// The group fields by their place in the data set; a blank or unknown name starts no level.
QList<int> ExcelSheetWriter::groupFieldIndexes() const
{
    QList<int> indexes;
    for (const QString &name : m_settings.groupFields) {
        if (name.trimmed().isEmpty())
            continue;
        for (qsizetype i = 0; i < m_fields.size(); ++i) {
            // The first match wins, so each name adds at most one level. A level's number is its
            // place in the resulting list, outermost 0.
            if (m_fields.at(i).name.compare(name, Qt::CaseInsensitive) == 0) {
                indexes.append(int(i));
                break;
            }
        }
    }
    return indexes;
}

// Where the data rows go: in order from beginRowData, or between group rows.
ExportGroupLayout ExcelSheetWriter::layOutGroups() const
{
    const ExportDataSet &dataset = *m_settings.dataset;
    const int rowCount = dataset.rowCount();
    QList<QStringList> groupValues;
    if (m_groupFieldIndexes.isEmpty()) {
        // Ungrouped rows still need an entry each, here an empty list, because the layout takes
        // the number of rows from this list.
        groupValues.resize(rowCount);
    } else {
        groupValues.reserve(rowCount);
        for (int row = 0; row < rowCount; ++row) {
            QStringList values;
            // Values are compared as text, one per level with the outermost first.
            for (const int index : m_groupFieldIndexes)
                values.append(dataset.value(row, index).toString());
            groupValues.append(values);
        }
    }
    return LayoutExportGroups(groupValues, int(m_groupFieldIndexes.size()), m_settings.beginRowData);
}

int ExcelSheetWriter::groupColumn(int level) const
{
    return m_settings.beginColumnData + m_groupFieldIndexes.at(level);
}

int ExcelSheetWriter::lastColumn() const
{
    // With no exported fields this is one less than beginColumnData, that is 0 for a sheet
    // starting at column 1.
    return m_settings.beginColumnData + int(m_exported.size()) - 1;
}

// The export's own title for the position, else the field's display name, else its name.
QString ExcelSheetWriter::titleOf(qsizetype position) const
{
    const ExportField &field = m_exported.at(position).field;
    // The position counts exported fields only, so a hidden field takes no entry of fieldsTitle. A
    // list shorter than the columns leaves the remaining ones to their display names.
    QString title =
        position < m_settings.fieldsTitle.size() ? m_settings.fieldsTitle.at(position) : field.displayLabel;
    return title.isEmpty() ? field.name : title;
}

// Header lines, one per row, in one column.
void ExcelSheetWriter::writeHeader()
{
    const QStringList &lines = m_settings.headerText;
    const ExcelFont &font = m_settings.fontHeader;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        lxw_format *format = m_formats.format(font, m_settings.borderHeader);
        writeXlsxValue(m_sheet, m_settings.beginRowHeader + int(i), m_settings.beginColumnHeader, lines.at(i),
                       ExportFieldType::String, format);
        // Under cwAutoFit a long header line widens the data column it stands over, up to the cap
        // in FittedWidths.
        m_fitted.fit(m_settings.beginColumnHeader, lines.at(i).size(), font.size);
    }
}

// The row of column titles; the field-based width styles set each column's width here.
void ExcelSheetWriter::writeTitles()
{
    const ExcelFont &font = m_settings.fontTitles;
    lxw_format *format = m_formats.format(font, m_settings.borderTitles);
    for (qsizetype k = 0; k < m_exported.size(); ++k) {
        const QString title = titleOf(k);
        const int column = m_settings.beginColumnData + int(k);
        writeXlsxValue(m_sheet, m_settings.beginRowTitles, column, title, ExportFieldType::String, format);
        m_fitted.fit(column, title.size(), font.size);
        // Negative for the styles that set no width per field. For cwEnhAutoFit with both fonts at
        // size 8, a display width of 10 and a 12-character title: the data needs 8, the title 13 *
        // 8 / 10 = 10.4, so the width is 10 + 1 = 11.
        const double width = fieldColumnWidth(m_settings.styleColumnWidth, m_exported.at(k).field,
                                              title.size(), m_settings.fontData.size, font.size);
        if (width >= 0)
            setColumnWidth(m_sheet, column, column, width);
    }
}

// The data rows; with ClearContents a group field's column stays blank in them, as its value
// stands on the group row.
void ExcelSheetWriter::writeData()
{
    const ExportDataSet &dataset = *m_settings.dataset;
    QList<lxw_format *> formats;
    // One format per column, made before the row loop and matched to m_exported by position.
    for (const ExportedField &exported : std::as_const(m_exported))
        formats.append(m_formats.format(m_settings.fontData, m_settings.borderData, exported.numberFormat));
    QList<int> clearedColumns;
    if (m_settings.groupOptions.clearContents) {
        for (qsizetype level = 0; level < m_groupFieldIndexes.size(); ++level)
            clearedColumns.append(groupColumn(int(level)));
    }
    const bool fitting = m_settings.styleColumnWidth == StyleColumnWidth::cwAutoFit;
    for (int row = 0; row < dataset.rowCount(); ++row) {
        // The layout was made from the row count at construction, so the data set must keep the
        // same rows until this loop ends.
        const int sheetRow = m_layout.dataRows.at(row);
        for (qsizetype k = 0; k < m_exported.size(); ++k) {
            const ExportedField &exported = m_exported.at(k);
            const int column = m_settings.beginColumnData + int(k);
            const QVariant value =
                clearedColumns.contains(column) ? QVariant() : dataset.value(row, exported.index);
            writeXlsxValue(m_sheet, sheetRow, column, value, exported.field.type, formats.at(k));
            if (fitting)
                m_fitted.fit(column, shownText(value, exported.field, exported.numberFormat).size(),
                             m_settings.fontData.size);
        }
    }
}

// The summary row under the data: a formula over each qualifying column's data rows.
void ExcelSheetWriter::writeSummary()
{
    if (m_settings.summarySelection == SummarySelection::ssNone || m_settings.dataset->rowCount() == 0 ||
        m_exported.isEmpty())
        return;
    const int summaryRow = m_layout.lastRow + 1;
    lxw_format *format = m_formats.format(m_settings.fontSummary, m_settings.borderSummary);
    QStringList given;
    // Both sides are upper-cased, which lets the names match in any letter case.
    for (const QString &name : m_settings.summaryFields)
        given.append(name.toUpper());
    const QLatin1String function(summaryFunction(m_settings.summaryCalculation));
    for (qsizetype k = 0; k < m_exported.size(); ++k) {
        const ExportField &field = m_exported.at(k).field;
        // A field named under ssGiven qualifies whatever its type; only ssValues tests the type.
        const bool qualifies = m_settings.summarySelection == SummarySelection::ssValues
                                   ? isSummableField(field.type)
                                   : given.contains(field.name.toUpper());
        const int column = m_settings.beginColumnData + int(k);
        if (!qualifies) {
            // Writing a formatted blank carries the summary's fill and borders across columns
            // without a formula.
            writeXlsxBlank(m_sheet, summaryRow, column, format);
            continue;
        }
        // Column 3 with data in rows 2 to 11 gives "=SUM(C2:C11)" in row 12. The range also spans
        // any group rows, whose values are written as text.
        const QString formula = QStringLiteral("=%1(%2%3:%2%4)")
                                    .arg(function, ExcelColumnLetters(column))
                                    .arg(m_settings.beginRowData)
                                    .arg(m_layout.lastRow);
        checkXlsx(worksheet_write_formula(m_sheet, xlsxRow(summaryRow), xlsxColumn(column),
                                          formula.toUtf8().constData(), format));
    }
}

// Group rows, each level's font smaller than the one around it, folded in the outline with the
// group row above its rows.
void ExcelSheetWriter::writeGroupRows()
{
    if (m_layout.groups.isEmpty())
        return;
    const GroupOptions &options = m_settings.groupOptions;
    // The false second argument puts the outline symbols above the detail rows instead of below,
    // where the group rows stand.
    worksheet_outline_settings(m_sheet, LXW_TRUE, LXW_FALSE, LXW_TRUE, LXW_FALSE);
    const int lastGroupColumn = qMax(m_settings.beginColumnData, int(m_fields.size()));
    for (const ExportGroup &group : std::as_const(m_layout.groups)) {
        ExcelFont font = m_settings.fontGroup;
        // A size of 10 with an interval of 2 gives 10, 8 and 6 for levels 0, 1 and 2; level 5
        // would reach 0 and is held at 1.
        font.size = qMax(MinGroupFontSize, font.size - group.level * options.intervalFontSize);
        lxw_format *format = m_formats.format(font, m_settings.borderGroup);
        const int column = groupColumn(group.level);
        if (options.borderRange == BorderRange::bsRow) {
            for (int other = column + 1; other <= lastGroupColumn; ++other)
                writeXlsxBlank(m_sheet, group.startRow, other, format);
        }
        writeXlsxValue(m_sheet, group.startRow, column, group.value, ExportFieldType::String, format);
    }
    const QList<int> levels = ExportOutlineLevels(m_layout, m_settings.beginRowData);
    // Entry i describes sheet row beginRowData + i, group rows included. Level 0 lies outside any
    // fold, so its row needs no options.
    for (qsizetype i = 0; i < levels.size(); ++i) {
        if (levels.at(i) == 0)
            continue;
        lxw_row_col_options rowOptions{};
        // The cap is applied before narrowing to eight bits, so deeper nesting shares level 7. The
        // other options stay zero, which leaves the rows shown and the groups expanded.
        rowOptions.level = uint8_t(qMin(levels.at(i), MaxOutlineLevel));
        checkXlsx(worksheet_set_row_opt(m_sheet, xlsxRow(m_settings.beginRowData + int(i)),
                                        LXW_DEF_ROW_HEIGHT, nullptr, &rowOptions));
    }
}

// The widths set over the exported columns as a whole (the field-based ones went with the titles).
void ExcelSheetWriter::setColumnWidths()
{
    const int last = lastColumn();
    // The test on last skips an export without columns, whose range would end before column 1.
    if (m_settings.styleColumnWidth == StyleColumnWidth::cwOwnerWidth && last >= 1) {
        setColumnWidth(m_sheet, 1, last, m_settings.columnWidth);
    } else if (m_settings.styleColumnWidth == StyleColumnWidth::cwAutoFit) {
        // Columns that received no text have no entry and keep the default width.
        const QHash<int, double> widths = m_fitted.widths();
        for (auto it = widths.cbegin(); it != widths.cend(); ++it)
            setColumnWidth(m_sheet, it.key(), it.key(), it.value());
    }
}
