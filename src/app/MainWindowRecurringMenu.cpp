#include "app/MainWindow.h"

#include "core/transactions/TransactionStore.h"
#include "forms/ledger/LedgerModel.h"
#include "forms/ledger/LedgerView.h"
#include "forms/recurring/RecurringDueWatcher.h"
#include "forms/recurring/RecurringEditor.h"
#include "forms/recurring/RecurringWindow.h"
#include "ui/ErrorReporter.h"

#include <QAction>
#include <QMenu>

#include <exception>

// The recurring transactions: their list in "&پرونده" above the separator over the exit item,
// "تکرار این تراکنش..." in the ledger's row menu, which opens a new rule made from the current
// row, and the daily look at what fell due. Whatever writes transactions has the ledger read its
// rows again.
void MainWindow::connectRecurringMenu()
{
    QMenu *file = m_menu.submenu(QStringLiteral("N1"));
    auto *rules = new QAction(RecurringWindow::Caption, this);
    rules->setObjectName(QStringLiteral("actRecurring"));
    // Above the items that bring in transactions from elsewhere (the bank messages), which stay
    // last before the separator.
    QAction *before = nullptr;
    for (QAction *entry : file->actions()) {
        if (!before && (entry->objectName() == QLatin1String("actImportSms") ||
                        entry->objectName() == QLatin1String("N15")))
            before = entry;
    }
    file->insertAction(before, rules);
    connect(rules, &QAction::triggered, this, [this] {
        RecurringWindow window(m_context, this);
        window.exec();
    });

    auto *repeat = new QAction(QStringLiteral("تکرار این تراکنش..."), this);
    repeat->setObjectName(QStringLiteral("actRepeatTransaction"));
    m_ledger->addRowAction(repeat);
    connect(repeat, &QAction::triggered, this, [this] {
        const int row = m_ledger->currentRow();
        if (row < 0)
            return;
        std::optional<TransactionInput> transaction;
        try {
            transaction =
                TransactionStore::load(m_context.db, QString::number(m_ledger->model().row(row).transId));
        } catch (const std::exception &) {
            m_context.errorReporter.reportException(QStringLiteral("خطا در خواندن تراکنش!"), true);
            return;
        }
        if (!transaction)
            return;
        RecurringEditor editor(m_context, this);
        editor.setEditMode(false);
        editor.setTemplate(*transaction);
        editor.exec();
    });

    m_recurring = new RecurringDueWatcher(m_context, this);
    connect(m_recurring, &RecurringDueWatcher::written, m_ledger, &LedgerView::reloadLedger);
}
