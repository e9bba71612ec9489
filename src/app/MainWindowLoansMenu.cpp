#include "app/MainWindow.h"

#include "forms/ledger/LedgerView.h"
#include "forms/loans/LoansWindow.h"

#include <QAction>

// The menu item of the loans and their instalments. Receipts and payments of instalments are
// transactions of the ledger, so the ledger is read again when the window closes.
void MainWindow::connectLoansMenu()
{
    QAction *item = m_menu.item(QStringLiteral("N50"));
    item->setEnabled(true);
    connect(item, &QAction::triggered, this, [this] {
        {
            LoansWindow window(m_context, this);
            window.exec();
        }
        m_ledger->reloadLedger();
    });
}
