/*
 * Writes laid out pages to an A4 PDF file, first checking that the file can be opened and then
 * painting all pages through ReportPainter.
 */
#include "reports/ReportPdfWriter.h"

#include "reports/ReportPainter.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

namespace ReportPdfWriter {

QString write(const ReportPages &pages, const QString &filePath, const QString &documentTitle)
{
    // QPdfWriter reports a file it cannot create only through a failing painter; asking first
    // gives the system's reason.
    QFile probe(filePath);
    // Opening for writing empties an existing file, so its old content is gone even when painting
    // fails later.
    if (!probe.open(QIODevice::WriteOnly))
        return probe.errorString();
    probe.close();

    QPdfWriter writer(filePath);
    writer.setTitle(documentTitle);
    writer.setCreator(QStringLiteral("Kelvaro"));
    writer.setResolution(600);
    // No margins here, because the layout's coordinates start at the paper's corner and already
    // include its own margin.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                     pages.orientation == PageOrientation::Portrait ? QPageLayout::Portrait
                                                                                    : QPageLayout::Landscape,
                                     QMarginsF(0, 0, 0, 0)));
    if (!ReportPainter::paintPages(writer, pages, 0, pages.count() - 1))
        return QStringLiteral("نوشتن صفحه ها ممکن نشد");
    return {};
}

} // namespace ReportPdfWriter
