#include "app/MainWindow.h"

// The menu items of the cheque-book and cheque items.
void MainWindow::connectChequesMenu()
{
}
