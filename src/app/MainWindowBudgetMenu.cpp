#include "app/MainWindow.h"

// The menu items of the budget-year items and the budget submenu.
void MainWindow::connectBudgetMenu()
{
}
