#include "app/MainWindow.h"

#include "forms/ledger/LedgerView.h"
#include "forms/sms/SmsImportWindow.h"
#include "forms/sms/StatementImportWindow.h"

#include <QAction>
#include <QMenu>

// The menu item that turns pasted bank text messages into transactions. It stands in "&پرونده"
// before the separator above the exit item. The window opens on the account the ledger shows
// when that is a bank account; after a save the ledger shows that account over the range the
// new rows fall in.
void MainWindow::connectSmsMenu()
{
    QMenu *file = m_menu.submenu(QStringLiteral("N1"));
    auto *importSms = new QAction(SmsImportWindow::Caption, this);
    importSms->setObjectName(QStringLiteral("actImportSms"));
    QAction *before = nullptr;
    for (QAction *entry : file->actions()) {
        if (entry->objectName() == QLatin1String("N15"))
            before = entry;
    }
    file->insertAction(before, importSms);
    connect(importSms, &QAction::triggered, this, [this] {
        SmsImportWindow window(m_context, this);
        window.setAccountId(m_ledger->currentAccountId());
        window.exec();
        if (window.saved())
            m_ledger->showAccountRange(window.accountId(), window.savedFrom(), window.savedTo());
    });
    // Bank statements and other programs' files, just below the messages.
    auto *importStatement = new QAction(StatementImportWindow::Caption, this);
    importStatement->setObjectName(QStringLiteral("actImportStatement"));
    file->insertAction(before, importStatement);
    connect(importStatement, &QAction::triggered, this, [this] {
        StatementImportWindow window(m_context, this);
        window.setAccountId(m_ledger->currentAccountId());
        window.exec();
        if (window.saved())
            m_ledger->showAccountRange(window.accountId(), window.savedFrom(), window.savedTo());
    });
}
