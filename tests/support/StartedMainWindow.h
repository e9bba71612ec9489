#pragma once

#include "TestShell.h"
#include "app/MainWindow.h"
#include "core/DataFolder.h"
#include "core/InstanceLock.h"

#include <QString>

// The program's main window as main() starts it, over a fresh data folder of its own: the
// database opened by the window's start-up, the window shown.
class StartedMainWindow
{
public:
    StartedMainWindow();

    // True once the start-up opened the database and the window is shown.
    bool ready() const { return m_ready; }
    MainWindow &window() { return m_window; }
    TestShell &shell() { return m_shell; }

    // The modal window the enabled menu item opens, closed again at once: its object name and
    // caption. Empty when the item is disabled or opened nothing.
    struct Opened
    {
        QString objectName;
        QString caption;
    };
    Opened openFromMenu(const QString &item);

private:
    TestShell m_shell{OpenDatabase::No};
    InstanceLock m_lock{dataFolder()};
    MainWindow m_window{m_shell.context, m_lock};
    bool m_ready = false;
};
