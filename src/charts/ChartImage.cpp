#include "charts/ChartImage.h"

#include <QChart>
#include <QFile>
#include <QGraphicsScene>
#include <QImageWriter>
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

bool savePng(const QImage &image, const QString &filePath, QString *reason)
{
    // QImage::save neither gives the reason nor notices a write that fails at the end (a full
    // disk): the file is opened here and checked after the picture.
    QFile file(filePath);
    bool written = file.open(QIODevice::WriteOnly);
    if (written) {
        QImageWriter writer(&file, "PNG");
        written = writer.write(image) && file.flush() && file.error() == QFileDevice::NoError;
        if (!written && reason)
            *reason = file.error() == QFileDevice::NoError ? writer.errorString() : file.errorString();
    } else if (reason) {
        *reason = file.errorString();
    }
    return written;
}

void print(const QImage &image, QPrinter &printer)
{
    printer.setPageOrientation(QPageLayout::Landscape);
    QPainter painter(&printer);
    const QRect page = painter.viewport();
    const QSizeF logical = image.deviceIndependentSize();
    QSize size = logical.toSize();
    size.scale(page.size(), Qt::KeepAspectRatio);
    painter.setViewport(page.x(), page.y(), size.width(), size.height());
    painter.setWindow(QRect(QPoint(0, 0), logical.toSize()));
    painter.drawImage(QRectF(QPointF(0, 0), logical), image);
}

} // namespace ChartImage
