#include "app/MainWindow.h"

#include "forms/ledger/LedgerView.h"
#include "forms/settings/SettingsWindow.h"

#include <QAction>

// The settings window. After a save the main window takes every change at once: the skin is
// already applied by the window; the preferences are read again (with the new skin's window
// colour as the fallback of the ledger colours) and the ledger paints its rows with them.
void MainWindow::connectSettingsMenu()
{
    QAction *item = m_menu.item(QStringLiteral("N31"));
    item->setEnabled(true);
    connect(item, &QAction::triggered, this, [this] {
        bool saved = false;
        {
            SettingsWindow window(m_context, this);
            window.exec();
            saved = window.saved();
        }
        if (!saved)
            return;
        readPreferences();
        m_ledger->reloadLedger();
    });
}
