#include "app/MainWindow.h"

// The menu items of the loan items.
void MainWindow::connectLoansMenu()
{
}
