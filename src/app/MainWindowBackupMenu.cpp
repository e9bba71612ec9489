#include "app/MainWindow.h"

// The menu items of backup, restore and deleting all transactions.
void MainWindow::connectBackupMenu()
{
}
