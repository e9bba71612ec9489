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

// Writes the picture as PNG; false when the file cannot be written, with the system's reason in
// *reason when one is asked for.
bool savePng(const QImage &image, const QString &filePath, QString *reason = nullptr);

// Prints the picture on one landscape page, as large as the page allows with its proportions.
void print(const QImage &image, QPrinter &printer);

} // namespace ChartImage
