/*
 * Turns Qt values into cells of a libxlsxwriter sheet. writeXlsxValue picks the kind of cell,
 * first by whether there is a value, then by the field's type, and last by the type the value
 * itself holds. The write calls convert their 1-based position through xlsxRow and xlsxColumn and
 * pass the library's result to checkXlsx, so an error leaves as an exception instead of a lost
 * cell.
 */
#include "export/XlsxCells.h"

#include "export/ExcelExportError.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace {

constexpr double MillisecondsPerSecond = 1000.0;

// An invalid date or time leaves its parts at zero, which lets one function serve dates, times and
// both together.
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
        // The library takes seconds as a double, so the milliseconds travel as a fraction: 5 s and
        // 250 ms give 5.25. Dividing by an integer 1000 would drop them.
        value.sec = time.second() + time.msec() / MillisecondsPerSecond;
    }
    return value;
}

void writeDateTime(lxw_worksheet *sheet, int row, int column, const QDate &date, const QTime &time,
                   lxw_format *format)
{
    lxw_datetime value = toDateTime(date, time);
    checkXlsx(worksheet_write_datetime(sheet, xlsxRow(row), xlsxColumn(column), &value, format));
}

// An empty text is a blank cell, so that the sheet holds no empty strings.
void writeText(lxw_worksheet *sheet, int row, int column, const QString &text, lxw_format *format)
{
    if (text.isEmpty())
        writeXlsxBlank(sheet, row, column, format);
    else
        checkXlsx(worksheet_write_string(sheet, xlsxRow(row), xlsxColumn(column), text.toUtf8().constData(),
                                         format));
}

} // namespace

void checkXlsx(lxw_error error)
{
    if (error != LXW_NO_ERROR)
        throw ExcelExportError(QString::fromUtf8(lxw_strerror(error)));
}

// row must be at least 1: the library's row type is unsigned, so 0 would wrap round to a huge
// index.
lxw_row_t xlsxRow(int row)
{
    return lxw_row_t(row - 1);
}

lxw_col_t xlsxColumn(int column)
{
    return lxw_col_t(column - 1);
}

// A workbook stores numeric formats with "," for thousands and "." for decimals whatever the
// reader's locale, as the display formats are written.
QString xlsxNumberFormat(const ExportField &field)
{
    // "@" is the spreadsheet's text format; with it, a code such as 007 stays text even when the
    // cell is edited later.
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

void writeXlsxBlank(lxw_worksheet *sheet, int row, int column, lxw_format *format)
{
    // The library ignores a blank cell that has no format, so a null format here writes nothing.
    checkXlsx(worksheet_write_blank(sheet, xlsxRow(row), xlsxColumn(column), format));
}

void writeXlsxValue(lxw_worksheet *sheet, int row, int column, const QVariant &value, ExportFieldType type,
                    lxw_format *format)
{
    if (value.isNull() || !value.isValid()) {
        writeXlsxBlank(sheet, row, column, format);
        return;
    }
    // Checked before the value's own type, so a number held in a text field is also written as
    // text.
    if (isTextField(type)) {
        writeText(sheet, row, column, value.toString(), format);
        return;
    }
    switch (value.typeId()) {
    case QMetaType::Bool:
        checkXlsx(worksheet_write_boolean(sheet, xlsxRow(row), xlsxColumn(column), value.toBool(), format));
        return;
    case QMetaType::QDate:
        writeDateTime(sheet, row, column, value.toDate(), QTime(), format);
        return;
    case QMetaType::QTime:
        writeDateTime(sheet, row, column, QDate(), value.toTime(), format);
        return;
    case QMetaType::QDateTime: {
        const QDateTime moment = value.toDateTime();
        writeDateTime(sheet, row, column, moment.date(), moment.time(), format);
        return;
    }
    case QMetaType::QString:
        writeText(sheet, row, column, value.toString(), format);
        return;
    default:
        break;
    }
    // Integers and doubles of whatever width arrive here. Numbers are stored as double, so
    // integers beyond 2^53 can lose their last digits; what does not convert is written as its
    // text.
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (ok)
        checkXlsx(worksheet_write_number(sheet, xlsxRow(row), xlsxColumn(column), number, format));
    else
        checkXlsx(worksheet_write_string(sheet, xlsxRow(row), xlsxColumn(column),
                                         value.toString().toUtf8().constData(), format));
}
