#include "app/MainWindow.h"

#include "forms/ledger/LedgerView.h"
#include "forms/settings/SettingsWindow.h"
#include "ui/Preferences.h"

#include <QAction>

// The settings window. After a save the main window takes every change at once: the skin is
// already applied by the window; the preferences are read again as at start-up (with the new
// skin's window colour as the fallback of the ledger colours), so that a value cleared in the
// window is cleared here too; a newly chosen default account is shown, and the ledger paints its
// rows with the new colours.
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
        const QString earlierDefault = m_context.preferences.defaultAccount;
        m_context.preferences = Preferences();
        readPreferences();
        const QString defaultAccount = m_context.preferences.defaultAccount;
        if (defaultAccount != earlierDefault)
            m_ledger->switchToAccount(defaultAccount);
        m_ledger->reloadLedger();
    });
}
