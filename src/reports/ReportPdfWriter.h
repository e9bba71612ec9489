#pragma once

#include "reports/ReportPages.h"

#include <QString>

namespace ReportPdfWriter {

// Writes every page to a PDF file on A4 paper of the report's orientation, with the text as
// text, so that it can be selected and searched. The file is written whole or not at all
// (WholeFileWriter.h). Returns the reason when the file cannot be written, empty on success.
// Needs a QGuiApplication (the fonts).
QString write(const ReportPages &pages, const QString &filePath, const QString &documentTitle);

} // namespace ReportPdfWriter
