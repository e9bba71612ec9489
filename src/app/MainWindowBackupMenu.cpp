#include "app/MainWindow.h"

#include "forms/backup/BackupWindow.h"
#include "forms/backup/RestoreCommand.h"
#include "forms/backup/TransactionsClearingCommand.h"

#include <QAction>

// The menu items of backup, restore and deleting all transactions. After a restore or the
// deletion the data has changed wholesale: the main window loads it again as at start-up.
void MainWindow::connectBackupMenu()
{
    const auto wire = [this](const QString &name, auto open) {
        QAction *item = m_menu.item(name);
        item->setEnabled(true);
        connect(item, &QAction::triggered, this, open);
    };
    wire(QStringLiteral("N17"), [this] {
        BackupWindow window(m_context, this);
        window.exec();
    });
    wire(QStringLiteral("N18"), [this] {
        if (RestoreCommand::chooseAndRestore(m_context, this))
            prepareToShow();
    });
    wire(QStringLiteral("N39"), [this] {
        if (TransactionsClearingCommand::run(m_context))
            prepareToShow();
    });
}
