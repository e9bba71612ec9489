/*
 * Puts the transaction search and a submenu of saved searches into the file menu. Both the search
 * item and a saved search go through openSearchWindow, which keeps a single window and hands it
 * the way to edit a transaction and to show one in the ledger. The submenu is built from the
 * database each time it opens, so no list of searches is kept between openings.
 */
#include "app/MainWindow.h"

#include "core/search/SavedSearchStore.h"
#include "forms/ledger/LedgerView.h"
#include "forms/ledger/TransactionDialog.h"
#include "forms/search/TransactionSearchWindow.h"
#include "ui/ErrorReporter.h"
#include "ui/MessageDlgRtl.h"

#include <QAction>
#include <QMenu>

#include <exception>

namespace {

const QString SavedSearchesCaption = QStringLiteral("جستجوهای ذخیره‌شده");

} // namespace

// The search through every transaction, in "&پرونده" under the transaction submenu: Ctrl+F opens
// it from anywhere in the main window but the ledger's grid, whose own find keeps Ctrl+F while
// the grid has the focus. Beside it the saved searches, each run again in the one search window,
// and their deletion. The window is not modal, so that the ledger it shows rows in stays usable.
void MainWindow::connectSearchMenu()
{
    QMenu *file = m_menu.submenu(QStringLiteral("N1"));
    // Both insertions below use this same item as their anchor, so the order becomes search, saved
    // searches, N50.
    QAction *before = m_menu.item(QStringLiteral("N50"));
    auto *search = new QAction(TransactionSearchWindow::Caption + QStringLiteral("..."), this);
    search->setObjectName(QStringLiteral("actSearchTransactions"));
    search->setShortcut(QKeySequence::Find);
    file->insertAction(before, search);
    connect(search, &QAction::triggered, this, [this] { openSearchWindow(); });

    auto *saved = new QMenu(SavedSearchesCaption, file);
    saved->setObjectName(QStringLiteral("mnuSavedSearches"));
    file->insertMenu(before, saved);
    // The submenu stays empty until it is first opened; filling it here also picks up searches
    // saved or deleted since the last time.
    connect(saved, &QMenu::aboutToShow, this, [this, saved] { fillSavedSearchesMenu(saved); });
}

TransactionSearchWindow *MainWindow::openSearchWindow()
{
    // Built on first use and kept in m_searchWindow. The editor and the connection are set up only
    // in this branch, so later calls do not connect showInLedger a second time.
    if (!m_searchWindow) {
        m_searchWindow = new TransactionSearchWindow(m_context, this);
        // The search window supplies the dialog's parent and learns from the result whether the
        // transaction was saved; a cancelled edit leaves the ledger as it is.
        m_searchWindow->setTransactionEditor([this](QWidget *parent, const QString &transId) {
            TransactionDialog dialog(m_context, parent);
            dialog.setEditMode(true);
            dialog.setCurrentTransactionId(transId);
            dialog.exec();
            if (dialog.saved())
                m_ledger->reloadLedger();
            return dialog.saved();
        });
        connect(m_searchWindow, &TransactionSearchWindow::showInLedger, this,
                [this](const QString &accountId, const QString &date) {
                    // The month changes only if the ledger could switch to the account, but the
                    // main window comes forward either way.
                    if (m_ledger->switchToAccount(accountId))
                        m_ledger->showMonthOf(date);
                    activateWindow();
                    raise();
                });
    }
    m_searchWindow->show();
    m_searchWindow->raise();
    m_searchWindow->activateWindow();
    return m_searchWindow;
}

void MainWindow::fillSavedSearchesMenu(QMenu *menu)
{
    // Cleared before the read, so after a failed read the menu holds no entries from an earlier
    // opening.
    menu->clear();
    QList<SavedSearch> searches;
    try {
        searches = SavedSearchStore::list(m_context.db);
    } catch (const std::exception &) {
        m_context.errorReporter.reportException(
            QStringLiteral("خطا در خواندن جستجوهای ذخیره‌شده!"), true);
        return;
    }
    if (searches.isEmpty()) {
        // A disabled entry tells the user why the list is empty.
        menu->addAction(QStringLiteral("جستجویی ذخیره نشده است"))->setEnabled(false);
        return;
    }
    for (const SavedSearch &search : searches) {
        QAction *run = menu->addAction(search.name);
        run->setObjectName(QStringLiteral("actSavedSearch") + search.id);
        // Copied, because the list is gone by the time the item is clicked.
        const TransactionSearchCriteria criteria = search.criteria;
        connect(run, &QAction::triggered, this, [this, criteria] {
            TransactionSearchWindow *window = openSearchWindow();
            // The criteria must be in the window before the search runs.
            window->showCriteria(criteria);
            window->runSearch();
        });
    }
    menu->addSeparator();
    QMenu *removal = menu->addMenu(QStringLiteral("حذف جستجوی ذخیره‌شده"));
    removal->setObjectName(QStringLiteral("mnuDeleteSavedSearch"));
    for (const SavedSearch &search : searches) {
        QAction *remove = removal->addAction(search.name);
        remove->setObjectName(QStringLiteral("actDeleteSavedSearch") + search.id);
        const QString id = search.id;
        const QString name = search.name;
        // The id picks the search to delete; the name serves only the question.
        connect(remove, &QAction::triggered, this, [this, id, name] {
            if (MessageDlgRtl(
                    QStringLiteral("آیا می‌خواهید جستجوی \"%1\" را حذف کنید؟")
                        .arg(name),
                    MsgKind::Confirmation, MsgButton::Yes | MsgButton::No) != MsgResult::Yes)
                return;
            try {
                // The menu is not touched here: its next opening reads the list again without this
                // search.
                SavedSearchStore::remove(m_context.db, id);
            } catch (const std::exception &) {
                m_context.errorReporter.reportException(QStringLiteral("خطا در حذف جستجو!"), true);
            }
        });
    }
}
