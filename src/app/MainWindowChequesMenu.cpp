#include "app/MainWindow.h"

#include "forms/cheques/ChequeBooksWindow.h"
#include "forms/cheques/ChequesWindow.h"
#include "forms/ledger/LedgerView.h"

#include <QAction>

// The cheque-book item under "حساب های بانکی" and the cheques item of the file menu.
void MainWindow::connectChequesMenu()
{
    QAction *books = m_menu.item(QStringLiteral("N11"));
    books->setEnabled(true);
    connect(books, &QAction::triggered, this, [this] {
        ChequeBooksWindow window(m_context, this);
        window.exec();
    });
    QAction *cheques = m_menu.item(QStringLiteral("N53"));
    cheques->setEnabled(true);
    connect(cheques, &QAction::triggered, this, [this] {
        {
            ChequesWindow window(m_context, this);
            window.exec();
        }
        // Passing a cheque writes an expense and putting it back removes it: the ledger reloads.
        m_ledger->reloadLedger();
    });
}
