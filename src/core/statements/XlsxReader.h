#pragma once

#include "core/statements/StatementTable.h"

#include <QByteArray>
#include <QStringList>

// The cells of an Excel workbook (.xlsx) as text: a zip of XML parts read with libzip and
// QXmlStreamReader. Shared and inline strings are taken as they are, numbers in their shortest
// form, and a number in a cell formatted as a date (an Excel serial day count) as the Gregorian
// date "YYYY-MM-DD". Throws StatementRefused for a file that is no workbook or a damaged one.
namespace XlsxReader {

// A statement of a few years fills a few megabytes; a part claiming more than this inflated, or
// inflating past its claim, is a damaged file or a zip bomb, and is refused before memory holds
// more than the limit.
inline constexpr qint64 MaxPartBytes = qint64(256) << 20;

// The sheets' names, in the workbook's order.
QStringList sheetNames(const QByteArray &workbook);
// The rows of the sheet at that place among sheetNames().
StatementTable sheet(const QByteArray &workbook, int index);

} // namespace XlsxReader
