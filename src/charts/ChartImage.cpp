#include "charts/ChartImage.h"

#include "core/WholeFileWriter.h"

#include <QBuffer>
#include <QChart>
#include <QGraphicsScene>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

namespace ChartImage {

QImage render(QChart *chart, const QSize &size, qreal scale)
{
    QGraphicsScene scene;
    scene.addItem(chart);
    chart->setGeometry(QRectF(QPointF(0, 0), size));
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    // At scale 2 a 1000x560 chart gets 2000x1120 pixels, while this ratio keeps the painter
    // working in 1000x560 units.
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        scene.render(&painter, QRectF(QPointF(0, 0), size), chart->geometry());
    }
    // The caller keeps the chart; the scene must not take it along.
    scene.removeItem(chart);
    return image;
}

QString savePng(const QImage &image, const QString &filePath)
{
    // Encoded in memory first: the PNG library's own complaint about a failed write would reach
    // the user in English beside the program's message, which already says why.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return QStringLiteral("ساختن تصویر ممکن نشد");
    WholeFileWriter file(filePath);
    if (file.begin())
        file.write(png);
    return file.commit() ? QString() : file.failure();
}

void print(const QImage &image, QPrinter &printer)
{
    // Must come before the painter starts the job, since a later change would miss the page
    // already begun.
    printer.setPageOrientation(QPageLayout::Landscape);
    QPainter painter(&printer);
    const QRect page = painter.viewport();
    const QSizeF logical = image.deviceIndependentSize();
    QSize size = logical.toSize();
    // On a 3000x2000 page a 1000x560 picture becomes 3000x1680, and the window below maps its
    // logical units onto that area.
    size.scale(page.size(), Qt::KeepAspectRatio);
    painter.setViewport(page.x(), page.y(), size.width(), size.height());
    painter.setWindow(QRect(QPoint(0, 0), logical.toSize()));
    painter.drawImage(QRectF(QPointF(0, 0), logical), image);
}

} // namespace ChartImage
