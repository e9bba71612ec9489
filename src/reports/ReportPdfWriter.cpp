#include "reports/ReportPdfWriter.h"

#include "reports/ReportPainter.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

namespace ReportPdfWriter {

QString write(const ReportPages &pages, const QString &filePath, const QString &documentTitle)
{
    // QPdfWriter reports neither a file it cannot create nor a write that fails (a full disk):
    // the file is opened here and checked after the last page, for the system's reason.
    QFile file(filePath);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    QPdfWriter writer(&file);
    writer.setTitle(documentTitle);
    writer.setCreator(QStringLiteral("Kelvaro"));
    writer.setResolution(600);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                     pages.orientation == PageOrientation::Portrait ? QPageLayout::Portrait
                                                                                    : QPageLayout::Landscape,
                                     QMarginsF(0, 0, 0, 0)));
    if (!ReportPainter::paintPages(writer, pages, 0, pages.count() - 1))
        return QStringLiteral("نوشتن صفحه ها ممکن نشد");
    if (!file.flush() || file.error() != QFileDevice::NoError)
        return file.errorString();
    return {};
}

} // namespace ReportPdfWriter
