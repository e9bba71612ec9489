#include "app/MainWindow.h"

// The menu items of the printable reports.
void MainWindow::connectReportsMenu()
{
}
