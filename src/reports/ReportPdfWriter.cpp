#include "reports/ReportPdfWriter.h"

#include "core/WholeFileWriter.h"
#include "reports/ReportPainter.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

namespace ReportPdfWriter {

QString write(const ReportPages &pages, const QString &filePath, const QString &documentTitle)
{
    // The writer reports neither a file it cannot create nor a full disk: the file's own device
    // checks every write and keeps the reason.
    WholeFileWriter file(filePath);
    if (!file.begin())
        return file.failure();
    QPdfWriter writer(&file);
    writer.setTitle(documentTitle);
    writer.setCreator(QStringLiteral("Kelvaro"));
    writer.setResolution(600);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                     pages.orientation == PageOrientation::Portrait ? QPageLayout::Portrait
                                                                                    : QPageLayout::Landscape,
                                     QMarginsF(0, 0, 0, 0)));
    if (!ReportPainter::paintPages(writer, pages, 0, pages.count() - 1)) {
        file.discard();
        return file.failure().isEmpty() ? QStringLiteral("نوشتن صفحه ها ممکن نشد") : file.failure();
    }
    if (!file.commit())
        return file.failure();
    return {};
}

} // namespace ReportPdfWriter
