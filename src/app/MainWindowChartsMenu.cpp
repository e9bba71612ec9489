#include "app/MainWindow.h"

// The menu items of the charts.
void MainWindow::connectChartsMenu()
{
}
