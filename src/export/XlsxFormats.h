#pragma once

#include "export/CellBorder.h"
#include "export/ExcelFont.h"

#include <QHash>
#include <QString>

struct lxw_workbook;
struct lxw_format;

// The cell formats of one workbook. A format joins an area's font and border with a column's
// number format; the same combination is made once and shared by every cell that uses it.
class XlsxFormats
{
public:
    explicit XlsxFormats(lxw_workbook *workbook);

    // numberFormat empty: the spreadsheet's general format.
    lxw_format *format(const ExcelFont &font, const CellBorder &border, const QString &numberFormat = {});

private:
    lxw_workbook *m_workbook;
    QHash<QString, lxw_format *> m_formats;
};
