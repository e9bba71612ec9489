/*
 * Starts a real main window for a test and triggers its menu items, with a watchdog that notes and
 * closes the modal window an item brings up.
 */
#include "StartedMainWindow.h"

#include "ModalWatchdog.h"
#include "app/MainMenu.h"

#include <QAction>
#include <QTest>

StartedMainWindow::StartedMainWindow()
{
    if (m_window.startUp() != MainWindow::StartResult::Ready)
        return;
    m_window.show();
    m_ready = QTest::qWaitForWindowExposed(&m_window);
}

StartedMainWindow::Opened StartedMainWindow::openFromMenu(const QString &item)
{
    Opened opened;
    QAction *action = m_window.mainMenu().item(item);
    if (!action || !action->isEnabled())
        return opened;
    // Armed before trigger(), which may block in the dialog's event loop. Declared after opened,
    // so it is destroyed before the variable its action writes to.
    ModalWatchdog watchdog;
    watchdog.whenModal([&opened](QWidget *modal) {
        opened = {modal->objectName(), modal->windowTitle()};
        modal->close();
    });
    action->trigger();
    return opened;
}
