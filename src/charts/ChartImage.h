#pragma once

#include <QImage>
#include <QSize>
#include <QString>

class QChart;
class QPrinter;

// Pictures of a chart, the same for the windows and for kelvaro-cli.
namespace ChartImage {

// The chart, which no view shows, laid out at size (pixels) and drawn on white; with a scale
// above 1 the image has that many times the pixels (for print) and the same layout.
QImage render(QChart *chart, const QSize &size, qreal scale = 1);

// Writes the picture as PNG, whole or not at all (WholeFileWriter.h); the reason when the file
// cannot be written, empty on success.
QString savePng(const QImage &image, const QString &filePath);

// Prints the picture on one landscape page, as large as the page allows with its proportions.
void print(const QImage &image, QPrinter &printer);

} // namespace ChartImage
