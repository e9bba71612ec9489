#include "app/MainWindow.h"

// The menu items of the settings window.
void MainWindow::connectSettingsMenu()
{
}
